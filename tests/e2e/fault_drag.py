#!/usr/bin/env python3
"""Drags something from another program's window over the game's window,
with that other window gone by the time the game answers:

    fault_drag.py WINDOW

Sends WINDOW the drag-and-drop messages XdndEnter and XdndPosition from a
source window that no longer exists (one this program made and destroyed).
A program that follows the drag answers the source with XdndStatus, and the
X server reports that window as bad to it."""
import ctypes
import sys

from fault_act import send_client_message, xlib


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fault_drag.py WINDOW")
    window = int(sys.argv[1], 0)
    x11 = xlib()
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_ulong]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("fault_drag.py: cannot open the display")
    source = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x11.XDestroyWindow(display, source)
    x11.XSync(display, 0)
    # Version 5 of the protocol, its types in the message rather than a list.
    send_client_message(x11, display, window, b"XdndEnter", [source, 5 << 24, b"text/plain", 0, 0])
    # Over the screen, now, offering a copy.
    send_client_message(x11, display, window, b"XdndPosition",
                        [source, 0, (400 << 16) | 300, 0, b"XdndActionCopy"])
    x11.XCloseDisplay(display)  # flushes the messages


if __name__ == "__main__":
    main()

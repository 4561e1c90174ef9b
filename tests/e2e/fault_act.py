#!/usr/bin/env python3
"""Ends the game from outside at a chosen moment and times how long it takes.

    fault_act.py PID WINDOW ACTION [SOUND_FILE]

ACTION is one of
    close   press the window's close button: send WINDOW the WM_DELETE_WINDOW
            message a window manager would (none runs under Xvfb)
    TERM    send PID SIGTERM
    INT     send PID SIGINT
    destroy destroy WINDOW from another program (as xdotool windowclose does)
    server  kill the X server, whose process is $FAULT_X_SERVER, with SIGKILL

With SOUND_FILE (the recording SDL's disk audio driver writes), prints
"ready" once it knows how long the recording is, then acts as soon as sound
appears past that point, so the act falls into a tone that has just begun.
Without it, acts at once.

Then prints "gone after MS ms" once the process has ended (or is a zombie
waiting to be reaped), or "still running after MS ms" after 5 s. Exit status
0 when it acted. Standard library only; the message goes through libX11 by
ctypes.
"""
import ctypes
import ctypes.util
import os
import signal
import sys
import time

POLL_SECONDS = 0.002
SOUND_TIMEOUT_SECONDS = 60
GONE_TIMEOUT_SECONDS = 5


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    # Xlib pads every event to 24 longs.
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return x11


def send_client_message(x11, display, window, message_type, data):
    """Sends WINDOW a ClientMessage of 32-bit DATA, as a window manager or
    another program would; data names atoms by bytes, numbers as they are."""
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, message_type, 0)
    event.xclient.format = 32
    for i, value in enumerate(data):
        event.xclient.data[i] = x11.XInternAtom(display, value, 0) if isinstance(value, bytes) else value
    if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit(f"{sys.argv[0]}: the message could not be sent")


def on_display(act):
    x11 = xlib()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("fault_act.py: cannot open the display")
    act(x11, display)
    x11.XCloseDisplay(display)  # flushes the request


def press_close_button(window):
    on_display(lambda x11, display: send_client_message(x11, display, window, b"WM_PROTOCOLS",
                                                        [b"WM_DELETE_WINDOW", 0]))


def destroy_window(window):
    on_display(lambda x11, display: x11.XDestroyWindow(display, window))


def size_of(path):
    try:
        return os.path.getsize(path)
    except FileNotFoundError:
        return 0


def wait_for_sound(path):
    """Returns once the recording holds a sample that is not 0 past its
    length at the call. A square wave is never 0 while it sounds."""
    seen = size_of(path)
    print("ready", flush=True)
    deadline = time.monotonic() + SOUND_TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        size = size_of(path)
        if size > seen:
            with open(path, "rb") as recording:
                recording.seek(seen)
                fresh = recording.read(size - seen)
            if fresh.strip(b"\0"):
                return
            seen += len(fresh)
        time.sleep(POLL_SECONDS)
    sys.exit(f"fault_act.py: no sound in {path} within {SOUND_TIMEOUT_SECONDS} s")


def gone(pid):
    """Ended, or a zombie waiting to be reaped. The state follows the command
    name in parentheses; a process on its way out may show nothing at all."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            text = stat.read()
    except OSError:
        return True
    after_name = text.rsplit(")", 1)
    state = after_name[1].split()[:1] if len(after_name) == 2 else []
    return state in ([], ["Z"], ["X"])


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in ("close", "TERM", "INT", "destroy", "server"):
        sys.exit("usage: fault_act.py PID WINDOW close|TERM|INT|destroy|server [SOUND_FILE]")
    pid, window, action = int(sys.argv[1]), int(sys.argv[2], 0), sys.argv[3]
    if len(sys.argv) == 5:
        wait_for_sound(sys.argv[4])
    acted = time.monotonic()
    if action == "close":
        press_close_button(window)
    elif action == "destroy":
        destroy_window(window)
    elif action == "server":
        os.kill(int(os.environ["FAULT_X_SERVER"]), signal.SIGKILL)
    else:
        os.kill(pid, signal.SIGTERM if action == "TERM" else signal.SIGINT)
    while not gone(pid) and time.monotonic() - acted < GONE_TIMEOUT_SECONDS:
        time.sleep(POLL_SECONDS)
    took = round((time.monotonic() - acted) * 1000)
    print(f"{'gone' if gone(pid) else 'still running'} after {took} ms", flush=True)


if __name__ == "__main__":
    main()

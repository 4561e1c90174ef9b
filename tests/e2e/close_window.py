#!/usr/bin/env python3
"""Presses a window's close button: sends it the WM_DELETE_WINDOW message a
window manager sends then (python3 close_window.py WINDOW_ID).

No window manager runs under Xvfb, and `xdotool windowclose` destroys the
window instead of asking its program to close it."""
import sys

from fault_act import press_close_button


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: close_window.py WINDOW_ID")
    press_close_button(int(sys.argv[1], 0))


if __name__ == "__main__":
    main()

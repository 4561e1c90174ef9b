"""A virtual X display for the whole-process figures, and key presses sent
into it through the XTest extension (as xdotool does, without starting a
process per key, whose start would blur the latency)."""

import ctypes
import ctypes.util
import os
import select
import subprocess
import time

from traced import cpu_seconds


class XSession:
    """Xvfb on a display it picks itself. 640x480 keeps the game's window at
    640x480, the size the bare SDL program opens by default: on a larger
    screen below 1280x960 it would open as large as fits."""

    def __init__(self, width=640, height=480):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n"):
            if not select.select([read_end], [], [], max(0, deadline - time.monotonic()))[0]:
                self.server.kill()
                raise RuntimeError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended at start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self._x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XStringToKeysym.restype = ctypes.c_ulong
        self._x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._dpy = self._x11.XOpenDisplay(self.display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {self.display}")

    def key(self, *names):
        """Presses the keys of X keysym names (Up, Return, Alt_L) in order,
        then releases them the other way round: key("Alt_L", "Return") is
        Alt+Enter. Returns the monotonic time in ns just before the last
        press was sent."""
        codes = [self._x11.XKeysymToKeycode(self._dpy, self._x11.XStringToKeysym(n.encode())) for n in names]
        for code in codes[:-1]:
            self._xtst.XTestFakeKeyEvent(self._dpy, code, 1, 0)
        sent = time.monotonic_ns()
        self._xtst.XTestFakeKeyEvent(self._dpy, codes[-1], 1, 0)
        for code in reversed(codes):
            self._xtst.XTestFakeKeyEvent(self._dpy, code, 0, 0)
        self._x11.XSync(self._dpy, 0)
        return sent

    def server_cpu_seconds(self):
        """CPU time the X server has used so far: drawing what programs send."""
        return cpu_seconds(self.server.pid)

    def close(self):
        if self._dpy:
            self._x11.XCloseDisplay(self._dpy)
            self._dpy = None
        self.server.terminate()
        try:
            self.server.wait(5)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()

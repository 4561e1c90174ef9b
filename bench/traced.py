"""A program run under the virtual display with the present trace loaded:
when it started, what it presented and when, what it costs."""

import os
import signal
import subprocess
import tempfile
import time


def cpu_seconds(pid):
    """CPU time of all the process's threads so far, to the nanosecond: the
    scheduler's own count (utime and stime in /proc/PID/stat are the same
    time in 10 ms ticks, too coarse for a 0.5% goal)."""
    total = 0
    folder = f"/proc/{pid}/task"
    for task in os.listdir(folder):
        try:
            with open(f"{folder}/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:  # a thread that has just ended
            pass
    return total / 1e9


class Traced:
    def __init__(self, command, session, trace_library, audio_env=None):
        fd, self.trace_path = tempfile.mkstemp(prefix="gerippel-trace-")
        os.close(fd)
        env = dict(os.environ)
        env.update({"DISPLAY": session.display, "SDL_AUDIODRIVER": "dummy",
                    "LD_PRELOAD": trace_library, "GERIPPEL_BENCH_TRACE": self.trace_path})
        env.update(audio_env or {})
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._lines = []
        self._offset = 0

    def events(self, kind):
        """Times in ns of every traced event of this kind so far."""
        with open(self.trace_path, "rb") as trace:
            trace.seek(self._offset)
            data = trace.read()
        complete = data[: data.rfind(b"\n") + 1]
        self._offset += len(complete)
        self._lines += [line.split() for line in complete.decode().splitlines()]
        return [int(f[1]) for f in self._lines if f[0] == kind]

    def squares(self, after_ns, before_ns):
        """The rectangles of each frame sent between the two times, as the
        "X Y W H ..." text bare_sdl --squares reads."""
        self.events("squares")
        return [" ".join(f[2:]) for f in self._lines if f[0] == "squares" and after_ns < int(f[1]) < before_ns]

    def wakeups(self):
        """How often the process's threads have slept and been woken so far:
        the sum of their voluntary context switches."""
        total = 0
        folder = f"/proc/{self.process.pid}/task"
        for task in os.listdir(folder):
            try:
                with open(f"{folder}/{task}/status") as status:
                    total += sum(int(line.split()[1]) for line in status if line.startswith("voluntary_ctxt_switches"))
            except FileNotFoundError:  # a thread that has just ended
                pass
        return total

    def audio_buffers(self):
        """(ns, samples) of every audio callback so far."""
        self.events("audio")
        return [(int(f[1]), int(f[2])) for f in self._lines if f[0] == "audio"]

    def wait_for(self, kind, after_ns=0, timeout=10.0):
        """The first event of this kind after `after_ns`; None on timeout or exit."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            later = [t for t in self.events(kind) if t > after_ns]
            if later:
                return later[0]
            if self.process.poll() is not None:
                return None
            time.sleep(0.0005)
        return None

    def cpu_seconds(self):
        return cpu_seconds(self.process.pid)

    def peak_resident_kib(self):
        """VmHWM: the most memory the process has held resident."""
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmHWM")

    def finish(self, timeout=10.0):
        """Waits for the end (ending it if need be) and returns its exit code."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.send_signal(signal.SIGTERM)
            try:
                return self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                return self.process.wait()
        finally:
            os.unlink(self.trace_path)

"""Medians from the Google Benchmark binaries, their benchmarks interleaved so
that a noisy moment of the machine falls on all of them alike."""

import json
import os
import subprocess

REPETITIONS = 9


def binary_of(build, name="gerippel_bench"):
    return os.path.join(build, "bench", name)


def _run(binary, names, repetitions):
    """{name: [(CPU seconds, counters), ...]} of each benchmark named that ran
    without error, one entry a repetition."""
    pattern = "^(" + "|".join(sorted(set(names))) + ")$"
    out = subprocess.run(
        [binary, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    found = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration" and not b.get("error_occurred"):
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
            counters = {k: v for k, v in b.items() if k not in ("cpu_time", "real_time") and isinstance(v, float)}
            found.setdefault(b["run_name"], []).append((b["cpu_time"] * scale, counters))
    return found


def _median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def medians(build, names):
    """Median CPU time in seconds of each benchmark named (that ran without
    error): unlike wall time, it leaves out the moments the machine ran others."""
    if not names:
        return {}
    runs = _run(binary_of(build), names, REPETITIONS)
    return {name: _median([t for t, _ in reps]) for name, reps in runs.items()}


def alternating(build, groups):
    """Medians as medians() gives, and each benchmark's counters, for
    benchmarks in several binaries: `groups` is [(binary name, [names])].
    The binaries take turns, one repetition each, REPETITIONS times."""
    times, counters = {}, {}
    for _ in range(REPETITIONS):
        for binary, names in groups:
            for name, reps in _run(binary_of(build, binary), names, 1).items():
                times.setdefault(name, []).extend(t for t, _ in reps)
                counters[name] = reps[-1][1]
    return {name: _median(values) for name, values in times.items()}, counters

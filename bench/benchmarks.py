"""Medians from the Google Benchmark binary, its benchmarks interleaved so that
a noisy moment of the machine falls on all of them alike."""

import json
import os
import subprocess

REPETITIONS = 9


def binary_of(build):
    return os.path.join(build, "bench", "gerippel_bench")


def medians(build, names):
    """Median CPU time in seconds of each benchmark named (that ran without
    error): unlike wall time, it leaves out the moments the machine ran others."""
    if not names:
        return {}
    pattern = "^(" + "|".join(sorted(set(names))) + ")$"
    out = subprocess.run(
        [binary_of(build), f"--benchmark_filter={pattern}", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    found = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median" and not b.get("error_occurred"):
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
            found[b["run_name"]] = b["cpu_time"] * scale
    return found

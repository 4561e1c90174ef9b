"""How every bench step reports: one line per figure, its goal, met or MISSED;
or, for a figure no player could tell from its goal, a line of information
that neither meets nor misses anything."""

import statistics
import sys

missed = 0


def report(name, value, unit, goal, met):
    """Prints `name: value unit (goal: ...) met` or `... MISSED`."""
    global missed
    if not met:
        missed += 1
    print(f"{name}: {value} {unit} (goal: {goal}) {'met' if met else 'MISSED'}", flush=True)


def info(name, value, unit, about):
    """Prints `name: value unit (information: about)`; it never fails a run."""
    print(f"{name}: {value} {unit} (information: {about})", flush=True)


def not_measured(name, why):
    """A figure whose pieces are missing or whose run failed counts as missed."""
    global missed
    missed += 1
    print(f"{name}: not measured ({why}) MISSED", flush=True)


def note(text):
    """Details behind a figure, on standard error so the figures stay one a line."""
    print(f"  {text}", file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values)


def exit_status():
    return 1 if missed else 0

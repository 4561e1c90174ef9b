"""Runs the figure steps in order; a step that fails reports its figures as
not measured and the others still run. Exit status 0 only when every figure
was measured and met its goal."""

import sys
import traceback

import animation
import figures
import frames
import headless
import share
import tones
import web
import window

STEPS = {"frames": frames, "headless": headless, "window": window, "tones": tones, "web": web,
         "animation": animation, "share": share}


def main(build, wanted):
    unknown = [w for w in wanted if w not in STEPS]
    if unknown:
        print(f"unknown step {', '.join(unknown)}; the steps are {', '.join(STEPS)}", file=sys.stderr)
        return 2
    for name in wanted or STEPS:
        step = STEPS[name]
        try:
            step.main(build)
        except Exception as error:  # a broken step must not hide the others' figures
            traceback.print_exc()
            for figure in step.NAMES:
                figures.not_measured(figure, f"the {name} step failed: {error}")
    return figures.exit_status()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))

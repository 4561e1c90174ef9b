"""The title's tune as the window host plays it, captured through SDL's disk
audio driver: each tone's length to the sample, its frequency, and how long
after the Sound call the first tone sounds."""

import os
import signal
import sys
import tempfile
import time

from figures import note, not_measured, report
from traced import Traced
from xsession import XSession

# The tune: E A B A E.
NOTES = [(330, 400), (440, 400), (495, 400), (440, 650), (330, 650)]
TUNE = 2.85  # seconds, with the rest after the last note
HZ_GOAL = 0.5
# A tone heard as at once after its call; the audio buffer's length is the
# host's own choice and does not move this.
ONSET_GOAL_MS = 10.0
NAMES = ["tune tone lengths", "tune frequencies", "tone onset latency"]

# The end-to-end tests' analyser of the speaker's square wave.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import tone_analysis  # noqa: E402


def capture(game, library, wav):
    session = XSession()
    try:
        run = Traced([game], session, library,
                     {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": wav})
        try:
            if run.wait_for("present") is None:
                return None, []
            session.key("Return")  # ends the intro and the title's wait
            sound = run.wait_for("audio-init", timeout=5)
            if sound is None:
                return None, []
            time.sleep(max(0.0, sound / 1e9 + TUNE + 0.5 - time.monotonic()))
            buffers = run.audio_buffers()
            run.process.send_signal(signal.SIGTERM)
            return sound, buffers
        finally:
            run.finish()
    finally:
        session.close()


def sample_time(buffers, sample):
    """When the callback that rendered this sample ran, plus its place in the buffer."""
    first = 0
    for at, count in buffers:
        if sample < first + count:
            return at + (sample - first) * 1e9 / tone_analysis.RATE
        first += count
    return None


def main(build):
    game = os.path.join(build, "gerippel")
    library = os.path.join(build, "bench", "libpresent_trace.so")
    names = NAMES
    with tempfile.TemporaryDirectory(prefix="gerippel-bench-") as folder:
        wav = os.path.join(folder, "tune.raw")
        sound, buffers = capture(game, library, wav)
        sign = tone_analysis.signs(tone_analysis.read(wav)) if os.path.exists(wav) else b""
    # The tune is one tone whose pitch changes four times.
    heard = tone_analysis.tones(sign)
    if sound is None or len(heard) != 1 or len(heard[0].parts) != len(NOTES):
        for name in names:
            not_measured(name, f"captured {len(heard)} tones of {[len(t.parts) for t in heard]} pitches, "
                         f"not one of {len(NOTES)}")
        return
    tune = heard[0]
    try:
        changes, open_changes = tone_analysis.fit_changes(sign, tune)
    except ValueError as error:
        for name in names:
            not_measured(name, f"the capture is not the generator's square wave: {error}")
        return
    bounds = [tune.start] + changes + [tune.end]
    found = [(bounds[i], bounds[i + 1], hz) for i, (_, _, hz) in enumerate(tune.parts)]

    lengths = [end - start for start, end, _ in found]
    errors = [length - ms * tone_analysis.RATE // 1000 for length, (_, ms) in zip(lengths, NOTES)]
    worst = max(errors, key=abs)
    report(names[0], f"{worst:+d}", f"samples worst error over {len(NOTES)} tones (lengths {', '.join(map(str, lengths))})",
           "0, exact to the sample", worst == 0)
    if open_changes:
        note(f"{open_changes} other change samples fit the waveform equally; the first fitting one is taken")
    hz = [f for _, _, f in found]
    off = max((f - n for f, (n, _) in zip(hz, NOTES)), key=abs)
    report(names[1], f"{off:+.3f}", f"Hz worst error by rising edges ({', '.join(f'{f:.2f}' for f in hz)} Hz)",
           f"within ±{HZ_GOAL} Hz", abs(off) <= HZ_GOAL)
    buffer = buffers[0][1] if buffers else 0
    onset = sample_time(buffers, found[0][0])
    if onset is None or not buffer:
        not_measured(names[2], "no audio callbacks traced")
        return
    latency = (onset - sound) / 1e6
    report(names[2], f"{latency:.1f}", f"ms from the Sound call (the first tone, which opens the device; "
           f"{buffer * 1000 / tone_analysis.RATE:g} ms buffers)", f"≤ {ONSET_GOAL_MS:g} ms", latency <= ONSET_GOAL_MS)
    total = sum(count for _, count in buffers)
    span = (buffers[-1][0] - buffers[0][0]) / 1e9
    note(f"disk driver pace: {total / span:.0f} samples/s over {span:.1f} s, {buffer}-sample buffers")


if __name__ == "__main__":
    main(sys.argv[1])

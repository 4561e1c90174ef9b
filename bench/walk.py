"""Key scripts for the headless figures: laps of a rectangle that bring the
figure back to where it starts, out of the dog's reach and on no torch, then
straight down off the field. Nothing here plays the game: headless.py has
gerippel-headless show that each script's game was still being played just
before its last key and that it ended on the fallen screen."""

# Up, right, down and left from the start back to it: x 360 to 600, y 100 to
# 380. The dog cuts the corners and falls into step behind the figure.
LAP = ["up"] * 14 + ["right"] * 12 + ["down"] * 14 + ["left"] * 12
# The bottom edge, from the start.
OFF_THE_FIELD = ["down"] * 6


def game_of(laps):
    """The keys of a game that walks `laps` laps and then falls."""
    return LAP * laps + OFF_THE_FIELD


def script(keys, burst=1):
    """A gerippel-headless key script: 2 s of intro, Enter for the intro and the
    title, 3 s for the title's tune, the turns' keys in bursts of `burst` keys
    1 ms apart, Enter for the end screen. One key at a time, the game waits for
    each as for a player; a burst waits in the queue (at most 4096) and is
    played straight through, as a replay."""
    if not 1 <= burst <= 4000:
        raise ValueError("a burst must fit the key queue")
    tokens = ["+2000", "enter", "+3000"]
    for i in range(0, len(keys), burst):
        tokens += ["+1"] + keys[i:i + burst]
    return " ".join(tokens + ["+1", "enter"])


def last_key_ms(keys, burst=1):
    """When the script's last turn key arrives."""
    return 2000 + 3000 + (len(keys) + burst - 1) // burst


if __name__ == "__main__":
    import sys
    print(script(game_of(int(sys.argv[1]))))  # a game of that many laps, for trying by hand

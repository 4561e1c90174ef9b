"""Key scripts for the headless figures, worked out by playing the game's rules
here: the figure steps 20 px per arrow key, then the dog steps 10 px per axis
toward it; the figure falls at x <= 1, y <= 1, x >= 640 or y >= 500; the dog
eats it on the same spot; the fourth lit torch wins."""

TORCHES = [(200, 200), (260, 420), (100, 100), (360, 80)]
STEPS = {"up": (0, -20), "down": (0, 20), "left": (-20, 0), "right": (20, 0)}


class Game:
    def __init__(self):
        self.skel = (360, 380)
        self.dog = (200, 220)
        self.lit = set()

    def turn(self, key):
        """Plays one turn; returns how it ended the game, or None."""
        dx, dy = STEPS.get(key, (0, 0))
        x, y = self.skel[0] + dx, self.skel[1] + dy
        self.skel = (x, y)
        gx, gy = self.dog
        gy += -10 if gy > y else 10 if gy < y else 0
        gx += -10 if gx > x else 10 if gx < x else 0
        self.dog = (gx, gy)
        if (x, y) in TORCHES:
            self.lit.add((x, y))
        ends = []
        if x <= 1 or y <= 1 or x >= 640 or y >= 500:
            ends.append("fallen")
        if len(self.lit) == 4:
            ends.append("won")
        if self.dog == self.skel:
            ends.append("eaten")
        return ends or None


# Round and round a rectangle clockwise from the start, x 360 to 600 and
# y 100 to 380, on no torch. The dog cuts the corners and falls into step
# behind the figure without ever reaching its spot: keep_alive checks it by
# playing every turn, not by trusting this comment.
LOOP = ["up"] * 14 + ["right"] * 12 + ["down"] * 14 + ["left"] * 12


def keep_alive(turns):
    """`turns` arrow keys under which the game goes on; raises if it would not."""
    keys = (LOOP * (turns // len(LOOP) + 1))[:turns]
    game = Game()
    for i, key in enumerate(keys):
        if game.turn(key):
            raise ValueError(f"the walk ends the game at turn {i + 1}")
    return keys, game


def game_of(turns):
    """Keys for a game of exactly `turns` turns whose last turn leaves the
    field: the walk, then straight off the nearest fitting edge."""
    keys, _ = keep_alive(turns)
    game, states = Game(), []
    for key in keys:
        states.append((game.skel, game.dog, set(game.lit)))
        game.turn(key)
    for walked in range(turns - 1, -1, -1):
        skel, dog, lit = states[walked]
        x, y = skel
        for key, steps in (("up", y // 20), ("left", x // 20), ("right", (640 - x) // 20),
                           ("down", (500 - y) // 20)):
            if walked + steps != turns:
                continue
            trial = Game()
            trial.skel, trial.dog, trial.lit = skel, dog, set(lit)
            ends = [trial.turn(key) for _ in range(steps)]
            if ends[-1] == ["fallen"] and not any(ends[:-1]):
                return keys[:walked] + [key] * steps
    raise ValueError(f"no game of {turns} turns found")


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
    print(script(game_of(int(sys.argv[1]))))  # a game of that many turns, for trying by hand

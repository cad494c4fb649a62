"""Level 2, scene 10: the entrance of the desert, with exits back to scene 9 and on to 11 and 12.

The walk to scene 12 runs the walk clip through its frames 195-204 (the jump sound)."""

from scenemovie.movie import Movie

from level02.desertroad import branch, rest, run_clip

STEM = "2_10"
EXITS = {"button9": (20, 380, "9"), "button11": (840, 200, "11"), "button12": (840, 420, "12")}
WALKS = [
    ("10-z-09-do-10", 10, 25, (70, 450)),
    ("10-z-11-do-10", 30, 45, (890, 270)),
    ("10-z-12-do-10", 50, 65, (890, 490)),
    ("10-z-10-do-09", 70, 85, (70, 450)),
    ("10-z-10-do-11", 90, 105, (890, 270)),
    ("10-z-10-do-12", 190, 210, (890, 490)),
]


def build(m: Movie) -> None:
    m.title("Level 2, scene 10: the entrance of the desert")
    t = rest(m, "10-rozcesti", 3)
    t.rect(0, 380, 960, 220, "#E8C872")
    branch(t)
    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 100, 140, to=to)
    run_clip(m, t, WALKS, 215)

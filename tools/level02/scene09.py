"""Level 2, scene 9: the crossroads before the desert, with exits to scenes 1, 6, 7 and 10.

The walk clip runs past its frame 298 on the walk to scene 10 (the jump sound of the run-clip
check)."""

from scenemovie.movie import Movie

from level02.desertroad import branch, leaves, rest, run_clip

STEM = "2_09"
EXITS = {"button1": (20, 200, "1"), "button6": (20, 420, "6"), "button7": (420, 480, "7"),
         "button10": (840, 300, "10")}
WALKS = [
    ("09-z-06-do-09", 10, 25, (70, 490)),
    ("09-z-07-do-09", 30, 45, (470, 540)),
    ("09-z-10-do-09", 50, 65, (890, 370)),
    ("09-z-09-do-01", 70, 85, (70, 270)),
    ("09-z-09-do-06", 90, 105, (70, 490)),
    ("09-z-09-do-07", 110, 125, (470, 540)),
    ("09-z-09-do-10", 290, 305, (890, 370)),
]


def build(m: Movie) -> None:
    m.title("Level 2, scene 9: the crossroads before the desert")
    t = rest(m, "09-rozcesti01", 3)
    leaves(t, 10)
    for i in range(1, 5):
        t.clip(f"bez0{i}", 150 + (i - 1) * 200, 520, frames=20, w=80, h=60, fill="#2E8B57")
    branch(t)
    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 100, 140, to=to)
    run_clip(m, t, WALKS, 310)

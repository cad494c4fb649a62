"""Level 3, scene 19: the sheep meadow, a dead end with its exit back to scene 18.

The first arrival plays on the main timeline ("19-z-18-do-19poprve") while the pile clip "ovce"
plays its burying animation up to "in", where the pile is ready; later arrivals walk in on the walk
clip. The pile holds the thirteen sheep "o1" ... "o13" and, under "o10", the child "kastan" with its
tap area "kastanButton"; its rescue runs from "in" on through "kastanOut" to "animationEnd". The
party's joy is "radost" ... "radostEnd" on the main timeline.

The sheep lie side by side without overlapping, so that a finger put on a sheep's centre takes that
sheep; a thrown sheep falls below the stage (the pile's y 400) before it is put away."""

from scenemovie.movie import Movie

from level03.bankroad import PARTY, party, rest, run_clip

STEM = "3_19"
FIRST = ("19-z-18-do-19poprve", 10, 50)
JOY = ("radost", 60, 80)
WALKS = [("19-z-18-do-19", 10, 25, (40, 450)), ("19-z-19-do-18", 30, 45, (40, 450))]

PILE = (600, 330)
# The pile clip: the burying up to "in", the rescue after it.
PILE_FRAMES = 60
IN, KASTAN_OUT, ANIMATION_END = 30, 40, 60
SHEEP_FRAMES = 12
SHEEP_BOX = (56, 34)
# Sheep i + 1 ("o1" ... "o13") in the pile's own coordinates: the bottom row first.
SHEEP = [(-180, 0), (-120, 0), (-60, 0), (0, 0), (60, 0), (120, 0), (180, 0),
         (-150, -42), (-90, -42), (-30, -42), (30, -42), (90, -42), (150, -42)]
CHILD = SHEEP[9]


def pile(m: Movie, t) -> None:
    p = t.clip("ovce", *PILE, frames=PILE_FRAMES, art=False)
    p.label("in", IN).label("kastanOut", KASTAN_OUT).label("animationEnd", ANIMATION_END)
    p.stop(IN, ANIMATION_END)
    # The flock running in to bury the child, and the child running off during the rescue.
    flock = m.symbol("flock", kind="shape")
    flock.ellipse(-60, -30, 120, 60, "#F8F9F9")
    p.place(None, flock, 500, -40, at=(1, IN - 1), tween=True).key(IN - 1, x=0)
    runner = m.symbol("runner", kind="shape")
    runner.rect(-16, -30, 32, 30, "#A04000")
    p.place(None, runner, *CHILD, at=(KASTAN_OUT, ANIMATION_END), tween=True).key(
        ANIMATION_END, x=-400)
    # Under the sheep: the child and its tap area.
    p.clip("kastan", *CHILD, w=34, h=30, fill="#A04000")
    p.hotspot("kastanButton", CHILD[0] - 30, CHILD[1] - 22, 60, 44)
    for i, (x, y) in enumerate(SHEEP):
        sheep = p.clip(f"o{i + 1}", x, y, frames=SHEEP_FRAMES, w=SHEEP_BOX[0], h=SHEEP_BOX[1],
                       fill="#FDFEFE")
        # A thrown sheep kicks its legs (its own timeline, looping).
        sheep.rect(-20, 12, 6, 10, "#2C3E50").rect(14, 12, 6, 10, "#2C3E50")
        sheep.place(None, "runner", 0, -24, at=(SHEEP_FRAMES // 2, SHEEP_FRAMES), scaleX=0.5, scaleY=0.4)


def build(m: Movie) -> None:
    m.title("Level 3, scene 19: the sheep meadow")
    t = rest(m, "19-rozcesti01", JOY[2])
    t.rect(0, 360, 960, 240, "#ABEBC6")
    name, first, last = FIRST
    t.walk(name, first, last, stop_end=True)
    party(m, t, 40, 450, at=(first, last), tween=True).key(last, x=200, y=450)
    name, first, last = JOY
    t.label(name, first).label("radostEnd", last).stop(last)
    party(m, t, *PARTY, at=(first, last), tween=True).key(first + 10, y=PARTY[1] - 40, tween=True).key(
        last, y=PARTY[1])

    pile(m, t)
    for branch, x in (("vetev01", 240), ("vetev02", 720)):
        layer = t.clip(branch, x, 40, w=440, h=36, fill="#6E8B3D")
        layer.clip("bunky", 0, 0, w=80, h=24, fill="#A9CCE3")
    t.clip("foreground", 480, 585, w=960, h=30, fill="#1E8449")
    t.exit("button18", 10, 360, 100, 180, to="18")
    run_clip(m, t, WALKS, WALKS[-1][2])

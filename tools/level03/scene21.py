"""Level 3, scene 21: the crossroads with the pig herd (the third child).

The main timeline: the first arrival "21-z-20-do-21b" plays from frame 2 (where the entry leaves the
movie) to its end; the "run" frame where the movie waits while the walk clip plays; the two standing
spots "21-rozcesti01" and "21-rozcesti02"; the jump onto the branch ("21-rozcest102-skok", landing at
"-doskok", back at "-skokend") and the rescue ("21-skok01" with the cues "vylezeSound", "oslavna" and
"juchuSound", back at "21-skok01end"). The walks to and from scenes 20 and 25 and between the two
spots play on the walk clip `run`.

The herd `prasnitec` tells its story from frame 1 (the child comes in, is sucked in, the pigs leave)
and rests at "prase01". Played on from there, the pigs come back, the acorns fall and the sucking
clip `prasnitecNasavani` (235 frames, placed from frame 50, so its frame is the herd's minus 49)
plays; the tap window "buttonStart" … "buttonEnd" spans both jump windows (its frames 57-64 and
105-125); the herd stops at "animationEnd" and goes back to rest when the sucking clip reaches 235.
"""

from scenemovie.movie import Movie, Timeline

STEM = "3_21"
FRAMES = 80
FIRST_ARRIVAL = ("21-z-20-do-21b", 2, 20)
RUN_FRAME = 21
SPOT_A_FRAME = 22
SPOT_B_FRAME = 23
BRANCH_JUMP = {"21-rozcest102-skok": 24, "21-rozcest102-doskok": 32, "21-rozcest102-skokend": 40}
RESCUE = {"21-skok01": 41, "vylezeSound": 52, "oslavna": 60, "juchuSound": 68, "21-skok01end": 80}

LEFT = (60, 450)
RIGHT = (900, 450)
SPOT_A = (330, 470)
SPOT_B = (650, 470)
BRANCH = (480, 150)
PIG = (560, 330)

# The walk clip: (label, first, last, from, to).
WALKS = [("21-z-20-do-21", 2, 16, LEFT, SPOT_A), ("21-z-25-do-21", 18, 32, RIGHT, SPOT_A),
         ("21-z-21-do-20A", 34, 48, SPOT_A, LEFT), ("21-z-21-do-20B", 50, 64, SPOT_B, LEFT),
         ("21-z-21A-do-21B", 66, 80, SPOT_A, SPOT_B), ("21-z-21B-do-21A", 82, 96, SPOT_B, SPOT_A),
         ("21-z-21A-do-25", 98, 112, SPOT_A, RIGHT), ("21-z-21B-do25", 114, 128, SPOT_B, RIGHT)]
RUN_FRAMES = 130

# The herd's movie.
HERD_FRAMES = 190
HERD_REST = 35
HERD_LABELS = {"prichaziSound": 5, "vcucneSound": 15, "dolevaSound": 25, "prase01": HERD_REST,
               "prichaziSound2": 40, "zaludySound": 45, "zaludyMusicStart": 50, "buttonStart": 55,
               "buttonEnd": 175, "zaludyMusicEnd": 180, "dolevaSound2": 185, "animationEnd": HERD_FRAMES}
SUCKING_FROM = 50
SUCKING_FRAMES = 235
NUTS_FROM = 45
NUTS_FRAMES = 372
JUMP_FRAMES = 20


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    """The party as a plain shape."""
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def moving(m: Movie, t: Timeline, first: int, last: int, start, end):
    """The party moving from `start` to `end` over frames `first` … `last`."""
    return party(m, t, *start, at=(first, last), tween=True).key(last, x=end[0], y=end[1])


def run_clip(m: Movie, t: Timeline) -> Timeline:
    run = t.clip("run", 0, 0, frames=RUN_FRAMES, art=False)
    run.stop(1)
    p = party(m, run, *SPOT_A)
    for label, first, last, start, end in WALKS:
        run.walk(label, first, last)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
    return run


def herd(m: Movie, t: Timeline) -> Timeline:
    h = t.clip("prasnitec", *PIG, frames=HERD_FRAMES, w=300, h=120, fill="#E59866")
    h.labels(HERD_LABELS).stop(HERD_REST, HERD_FRAMES)
    # The child walks in from the right and is sucked in.
    child = m.symbol("child", kind="shape")
    child.circle(0, 0, 14, "#F4D03F")
    h.place(None, child, 260, 0, at=(1, 15), tween=True).key(15, x=0, y=0)
    # The pigs come back and go again to the left.
    pigs = m.symbol("pigs", kind="shape")
    pigs.ellipse(-60, -25, 120, 50, "#C0392B")
    h.place(None, pigs, 0, 0, at=(1, 25), tween=True).key(25, x=-260)
    h.place(None, pigs, -260, 0, at=(36, 45), tween=True).key(45, x=0)
    h.place(None, pigs, 0, 0, at=(176, 190), tween=True).key(190, x=-260)

    nuts = h.clip("bukviceKlip1", 0, -90, frames=NUTS_FRAMES, at=(NUTS_FROM, HERD_FRAMES), w=60, h=20,
                  fill="#7E5109")
    nuts.stop(NUTS_FRAMES)
    sucking = h.clip("prasnitecNasavani", 0, 0, frames=SUCKING_FRAMES, at=(SUCKING_FROM, HERD_FRAMES),
                     w=140, h=60, fill="#A04000")
    sucking.stop(SUCKING_FRAMES)
    bead = m.symbol("acorn", kind="shape")
    bead.circle(0, 0, 8, "#6E2C00")
    sucking.place(None, bead, -60, -50, tween=True).key(SUCKING_FRAMES, x=60, y=20)

    jump = h.clip("skok", 0, -70, frames=JUMP_FRAMES, w=60, h=60, fill="#8E5572", visible=False)
    jump.stop(JUMP_FRAMES)
    h.hotspot("button", -150, -60, 300, 120, alpha=0)
    return h


def build(m: Movie) -> None:
    m.title("Level 3, scene 21: the crossroads with the pig herd")
    t = m.root
    t.frames(FRAMES)
    name, first, last = FIRST_ARRIVAL
    t.walk(name, first, last, stop_end=True)
    t.label("run", RUN_FRAME).stop(RUN_FRAME)
    t.label("21-rozcesti01", SPOT_A_FRAME).stop(SPOT_A_FRAME)
    t.label("21-rozcesti02", SPOT_B_FRAME).stop(SPOT_B_FRAME)
    t.labels(BRANCH_JUMP).labels(RESCUE)
    t.rect(0, 380, 960, 220, "#A9DFBF")

    moving(m, t, first, last, LEFT, (200, 460))
    party(m, t, *SPOT_A, at=SPOT_A_FRAME)
    party(m, t, *SPOT_B, at=SPOT_B_FRAME)
    up, land, back = BRANCH_JUMP.values()
    moving(m, t, up, land, SPOT_B, BRANCH)
    moving(m, t, land + 1, back, BRANCH, SPOT_B)
    start, _, _, _, end = RESCUE.values()
    moving(m, t, start, start + 19, BRANCH, (PIG[0], PIG[1] - 60))
    moving(m, t, start + 20, end, (PIG[0], PIG[1] - 60), SPOT_B)

    t.clip("vetev", 480, 120, w=760, h=36, fill="#6E8B3D")
    con = t.clip("bunkycon", 0, 0, art=False)
    con.clip("bunky", 230, 120, w=80, h=24, fill="#A9CCE3")
    herd(m, t)
    t.clip("foreground", 480, 575, w=960, h=50, fill="#1E8449")
    t.hotspot("vetevButton", 370, 80, 220, 70, visible=False)
    t.exit("button20", 10, 380, 100, 160, to="20")
    t.exit("button25", 850, 380, 100, 160, to="25")
    t.exit("button21a", 250, 400, 100, 120, to="21 A")
    t.exit("button21b", 600, 400, 100, 120, to="21 B")
    run_clip(m, t)

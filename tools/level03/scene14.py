"""Scene 14: a dead end beside scene 13. The worm comes out of its hole now and then; a tap on it
sends the feather lying in the scene to hook it, and the finger pulls it out. The walks to and from
scene 13 play on the `run` clip; `pozadiTmave` is the dark background after the summoning."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "14-rozcesti01"
RUN = 4  # the scene stands here while the run clip walks
WALKS = [("14-z-13-do-14", 2, 31), ("14-z-14-do-13", 32, 61)]
EXIT = (20, 300, 110, 170)  # button13, the way back to scene 13 on the left
PARTY = (260, 520)

# The worm clip stands at (223, 140): the pull measures the finger from its "tahani" + (223, 140),
# which is then the hole on the stage (480, 440).
WORM_AT = (223, 140)
HOLE = (257, 307)  # the worm at rest ("zizala"); "tahani" is placed 7 above it
FEATHER_HOME = (266, 156)  # where the carried feather flies back to, in the worm clip
# The worm's loop: out of the hole from "tahaniStart" to "tahaniEnd", back to 1 at "gotoStart".
OUT, IN, LOOP = 20, 140, 160
STRETCH = 150  # the pull's frames of "tahani"; the worm comes out on 151-220
TAHANI_FRAMES = 220


def worm(m: Movie, t) -> None:
    w = t.clip("zizala", *WORM_AT, frames=LOOP, art=False)
    w.labels([("tahaniStart", OUT), ("tahaniEnd", IN), ("gotoStart", LOOP)])
    rest = w.clip("zizala", *HOLE, w=30, h=20, fill="#B5651D")
    rest.text("worm", -15, 10, 60, 14, size=9)
    # The worm out of its hole while it can be hooked (art only: its name is for the road script).
    w.clip("venku", HOLE[0], HOLE[1] - 25, at=(OUT, IN), w=22, h=44, fill="#D98880")

    tahani = w.clip("tahani", HOLE[0], HOLE[1] - 7, frames=TAHANI_FRAMES, art=False, visible=False)
    tahani.stop(1, TAHANI_FRAMES)
    body = m.symbol("wormBody", kind="shape")
    body.rect(0, -8, 100, 16, "#D98880")
    # Drawn along 137 degrees, so that the code's rotation (direction - 137) points it at the finger;
    # it grows with the pull (frame f is a length of f / 0.633) and shrinks as the worm comes out.
    tahani.place(None, body, rotation=137, scaleX=0.01, tween=True).key(
        STRETCH, scaleX=STRETCH / 0.633 / 100, tween=True).key(TAHANI_FRAMES, scaleX=0.3)

    feather = w.clip("pirko", *FEATHER_HOME, w=70, h=14, fill="#FDFEFE", visible=False)
    feather.text("feather", -30, 8, 60, 14, size=9)
    # The worm's tap area, around the hole.
    w.hotspot("button", HOLE[0] - 50, HOLE[1] - 57, 100, 100, label="button (worm)")


def build(m: Movie) -> None:
    m.title("Scene 14: the worm")
    t = m.root
    t.frames(RUN)
    t.label("14-start", START).label("14-rozcesti01", REST).label("run", RUN)
    t.stop(START, REST, RUN)

    t.clip("pozadiTmave", 480, 300, w=960, h=600, fill="#1B2631").text("pozadiTmave", -470, -290, 200, 16)
    vetev = t.clip("vetev", 480, 40, w=800, h=40, fill="#6E2C00")
    vetev.clip("bunky", 250, 0, w=80, h=24)
    for i, x in [(1, 640), (2, 820)]:
        t.clip(f"leaf0{i}", x, 120, w=46, h=28, fill="#4F9D69")

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)

    worm(m, t)
    # The feather as it lies in the scene: where the carried one flies home to.
    lying = t.clip("pirko", WORM_AT[0] + FEATHER_HOME[0], WORM_AT[1] + FEATHER_HOME[1], w=70, h=14,
                   fill="#FDFEFE")
    lying.text("pirko", -30, 8, 60, 14, size=9)
    t.exit("button13", *EXIT, to="13")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    p = run.place(None, party, *PARTY)
    edge = (EXIT[0] + 50, EXIT[1] + 150)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-14") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

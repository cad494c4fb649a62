"""Scene 24: a shore below scene 12, its only exit back there. Four small crabs (`rak02` ... `rak05`)
idle on the sand; a tap makes one whistle (`pisk`), and the whistle calls the big crab out
("24-krab01"); back from scene 12 it runs out again ("24-krab02"). The fisherman of scene 11 catches
`rak02` with his rod ("24-prut"). The walks to and from scene 12 play on the `run` clip; the
run-outs and the catch on the scene's own timeline, each stopped at its closing label."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "24-rozcesti01"
RUN = 4  # the scene stands here while the run clip walks
# The scene's own animations: the big crab's two run-outs and the rod's catch.
KRAB01 = ("24-krab01", 5, 24)
KRAB02 = ("24-krab02", 25, 44)
PRUT = ("24-prut", 45, 64)
WALKS = [("24-z-12-do-24", 2, 21), ("24-z-24-do-12", 22, 41)]
EXIT = (430, 10, 120, 110)  # button12, the way up to scene 12
PARTY = (480, 330)
HIDEOUT = (820, 470)  # where the big crab hides
# The small crabs: their places on the sand and their idle loop ("gotoStart" back to 1); "pisk" held.
CRABS = {"rak02": (180, 500), "rak03": (360, 540), "rak04": (600, 530), "rak05": (720, 440)}
GOTO_START, PISK = 10, 11


def crab(m: Movie, t, name: str, x: float, y: float, at=None) -> None:
    c = t.clip(name, x, y, frames=PISK, art=False, at=at)
    c.label("gotoStart", GOTO_START).label("pisk", PISK)
    shell = m.symbol(m.unique_id("smallCrab"))
    shell.ellipse(-30, -18, 60, 36, "#D9572B")
    shell.text(name, -24, -8, 60, 16, size=10)
    # A sideways shuffle while idle; whistling, it stands raised.
    c.place(None, shell, tween=True).key(GOTO_START // 2, x=8, tween=True).key(GOTO_START, x=0).key(
        PISK, y=-12, scaleY=1.2)
    c.hotspot(f"{name}button", -40, -40, 80, 70, label=f"{name}button")


def build(m: Movie) -> None:
    m.title("Scene 24: the whistling crabs")
    t = m.root
    t.frames(PRUT[2])
    t.label("24-start", START).label("24-rozcesti01", REST).label("run", RUN)
    t.stop(START, REST, RUN)
    for walk in (KRAB01, KRAB02, PRUT):
        t.walk(*walk, stop_end=True)

    vetev = t.clip("vetev", 480, 150, w=900, h=40, fill="#6E2C00")
    vetev.clip("bunky", 250, 0, w=80, h=24)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)

    big = m.symbol("bigCrab")
    big.ellipse(-90, -50, 180, 100, "#922B21")
    big.text("krab", -20, -8, 60, 16, size=12)
    # Each run-out: the big crab out of its hideout and after the party, which flees up to scene 12.
    for name, first, last in (KRAB01, KRAB02):
        t.place(None, big, *HIDEOUT, at=(first, last), tween=True).key(last, x=PARTY[0], y=PARTY[1] + 80)
        t.place(None, party, *PARTY, at=(first, last), tween=True).key(last, x=EXIT[0] + 60, y=-40)

    # The crab the rod catches is drawn by the catch itself from its first frame.
    for name, (x, y) in CRABS.items():
        crab(m, t, name, x, y, at=(START, PRUT[1] - 1) if name == "rak02" else None)
    # The rod's catch: the line comes down on rak02 and the crab goes up with it.
    line = m.symbol("rodLine", kind="shape")
    line.rect(-2, -500, 4, 500, "#17202A")
    cx, cy = CRABS["rak02"]
    t.place(None, line, cx, cy - 20, at=(PRUT[1], PRUT[2]), tween=True).key(PRUT[2], y=cy - 520)
    crabUp = m.symbol("caughtCrab", kind="shape")
    crabUp.ellipse(-30, -18, 60, 36, "#D9572B")
    t.place(None, crabUp, cx, cy, at=(PRUT[1], PRUT[2]), tween=True).key(PRUT[2], y=cy - 500)

    t.exit("button12", *EXIT, to="12")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    p = run.place(None, party, *PARTY)
    edge = (EXIT[0] + 60, EXIT[1] + 60)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-24") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

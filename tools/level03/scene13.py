"""Scene 13: the vine clearing. The vine puzzle (`vyhonky`: seven swinging shoots, the go button,
twelve growths of the main shoot, eleven tendrils and the lift shoot), the summoner's cocoon
(`bambule`, tapped on `svolavacButton`), the crab-chase landing and the climbs up to scene 12. The
walks come in two run clips: "run" before the summoning and "runs" after it (a main-timeline label
whose frame holds its own child "run" with the same walks)."""

from scenemovie.movie import Movie

# The main timeline.
FALL = ("13-z-12-do-13-pad", 2, 14)  # the crab-chase landing: played on from the entry frame
REST1 = 15  # "13-rozcesti01"
SUMMONING = 16  # "svolavac": the cocoon opens, the lights go out; runs on into "13-rozcesti02"
CUES = [("svolavacSound1", 20), ("svolavacSound2", 30), ("svolavacSound3", 40), ("radost1", 50),
        ("radost2", 56)]
REST2 = 61  # "13-rozcesti02"
RUN = 62
RUNS = 63
FALL_S = ("13-z-12-do-13-padS", 64, 76)  # the landing after the summoning
AUTO_UP = [("autoGoUp", 77, "13-z-13-do-12-poprve", 80, 100),
           ("autoGoUpSvolavac", 101, "13-z-13-do-12-poprves", 104, 124)]
FINAL = 125  # "13-rozcesti-vyhonky-final"

# Walks of both run clips: (label, first, last, x where the party comes from or goes to).
WALKS = [("13-z-12-do-13", 1, 15, 480), ("13-z-14-do-13", 16, 30, -60), ("13-z-15-do-13", 31, 45, 1020),
         ("13-z-13-do-12", 46, 60, 480), ("13-z-13-do-14", 61, 75, -60), ("13-z-13-do-15", 76, 90, 1020)]
PARTY = (480, 540)

# The vine puzzle.
SHOT_LABELS = {"p1": 1, "p2": 8, "p3": 15, "p4": 22, "p4end": 29}
GROWTH_ENDS = [184, 81, 81, 81, 81, 80, 87, 110, 99, 87, 81, 85]
TENDRIL_ENDS = [71, 67, 108, 73, 86, 62, 97, 80, 116, 71, 76]
LIFT_FRAMES = 185
BAMBULE_FRAMES = 452


def run_clip(m: Movie, party):
    run = m.symbol("run", frames=WALKS[-1][2])
    run.stop(1)
    # The party's place at each walk's first and last frame; from scene 12 it comes down the vine.
    keys = []
    for name, first, last, x in WALKS:
        run.walk(name, first, last)
        away = (x, PARTY[1] - (300 if x == 480 else 0))
        start, end = (away, PARTY) if "-do-13" in name else (PARTY, away)
        keys += [(first, start, True), (last, end, False)]
    (_, (x0, y0), _), rest = keys[0], keys[1:]
    walker = run.place(None, party, x0, y0, tween=True)
    for frame, (x, y), tween in rest:
        walker.key(frame, x=x, y=y, tween=tween)
    return run


def vine(m: Movie, t) -> None:
    v = t.clip("vyhonky", 0, 0, art=False)
    v.rect(430, 120, 20, 330, "#2E7D32")  # the bare main shoot's stem
    # The seven shoots swing between their poses: middle (p1, p3), one side (p2), the other (p4).
    shoot = m.symbol("shootPose", kind="shape")
    shoot.rect(-4, -70, 8, 70, "#66BB6A")
    for i in range(7):
        s = v.clip(f"vyhonek0{i + 2}", 140 + i * 110, 430, frames=SHOT_LABELS["p4end"], w=40, h=20,
                   fill="#A5D6A7")
        s.labels(SHOT_LABELS).stop(1)
        s.place(None, shoot, tween=True).key(8, rotation=-35, tween=True).key(15, rotation=0, tween=True).key(
            22, rotation=35, tween=True).key(29, rotation=0)
        s.hotspot("button", -35, -80, 70, 90, label=f"s{i}")
    v.hotspot("goButton", 400, 460, 80, 50, label="go")
    # The twelve growths of the main shoot, each stopping on its last frame.
    tip = m.symbol("growthTip", kind="shape")
    tip.circle(0, 0, 10, "#1B5E20")
    for n, end in enumerate(GROWTH_ENDS, start=1):
        g = v.clip(f"vyhonek01_{n}", 440, 450, frames=end, w=30, h=20, fill="#43A047")
        g.place(None, tip, tween=True).key(end, x=(n - 6) * 40, y=-300 if n == 1 else -200)
    # The tendrils grow once and stay.
    for k, end in enumerate(TENDRIL_ENDS, start=1):
        s = v.clip(f"slahoun{k}", 60 + k * 75, 200, frames=end, w=30, h=16, fill="#9CCC65")
        s.place(None, tip, scaleX=0.2, scaleY=0.2, tween=True).key(end, scaleX=1, scaleY=1)
    lift = v.clip("vyhonekVytah", 480, 100, frames=LIFT_FRAMES, w=40, h=30, fill="#33691E")
    lift.place(None, tip, y=300, tween=True).key(184, y=0)


def build(m: Movie) -> None:
    m.title("Scene 13: the vine clearing")
    t = m.root
    t.frames(FINAL)
    t.walk(*FALL, stop_end=True)
    t.walk(*FALL_S, stop_end=True)
    t.label("13-rozcesti01", REST1).label("svolavac", SUMMONING).labels(CUES)
    t.label("13-rozcesti02", REST2).label("run", RUN).label("runs", RUNS)
    for auto, first, climb, at, last in AUTO_UP:
        t.label(auto, first).label(climb, at).label(climb + "end", last).stop(last)
    t.label("13-rozcesti-vyhonky-final", FINAL)
    t.stop(REST1, REST2, RUN, RUNS, FINAL)

    dark = m.symbol("darkness", kind="shape")
    dark.rect(0, 0, 960, 600, "#0B1A2A", 0.5)
    t.place(None, dark, at=(SUMMONING + 10, REST2 - 1))
    t.place(None, dark, at=(REST2, FINAL))

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST1)
    t.place(None, party, *PARTY, at=(SUMMONING, REST2))
    t.place(None, party, 480, 240, tween=True, at=FALL[1:]).key(FALL[2], y=PARTY[1])
    t.place(None, party, 480, 240, tween=True, at=FALL_S[1:]).key(FALL_S[2], y=PARTY[1])
    for auto, first, climb, at, last in AUTO_UP:
        t.place(None, party, *PARTY, tween=True, at=(first, last)).key(last, y=120)
    t.place(None, party, *PARTY, at=FINAL)

    run = run_clip(m, party)
    # "run" from the entry on; "runs" holds a run clip of its own.
    t.place("run", run, at=(2, RUN))
    t.place("run", run, at=RUNS)

    t.exit("button12", 400, 10, 160, 90, to="12")
    t.exit("button14", 10, 320, 110, 200, to="14")
    t.exit("button15", 840, 320, 110, 200, to="15")

    b = t.clip("bambule", 800, 150, frames=BAMBULE_FRAMES, w=60, h=80, fill="#8D6E63", art=False)
    cocoon = m.symbol("cocoon", kind="shape")
    cocoon.ellipse(-30, -40, 60, 80, "#8D6E63")
    b.place(None, cocoon, tween=True).key(20, scaleX=1.3, scaleY=1.3, tween=True).key(
        BAMBULE_FRAMES, scaleX=0.3, scaleY=0.3, alpha=0.2)
    b.text("bambule", -30, -10, 60, 16, size=10)
    t.hotspot("svolavacButton", 760, 100, 80, 100, label="svolavac")

    kastan = t.clip("kastan", 560, 540, frames=30, w=30, h=30, fill="#795548")
    kastan.stop(1)
    vetev = t.clip("vetev", 480, 40, w=900, h=30, fill="#5D4037")
    vetev.clip("bunky", 200, 0, w=80, h=20)
    t.clip("maskaPozadi", 480, 580, at=(REST1, REST2), w=960, h=40, fill="#263238", alpha=0.5)
    vine(m, t)

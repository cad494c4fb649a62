"""Scene 4: the crossroads of scenes 2 and 5 with the villain (`buttonZlo`); the first pass through
to scene 5 and the level's finale (a present for the villain, then on to scene 19)."""

from scenemovie.movie import Movie

START, CROSSROADS, RUN = 2, 3, 4
FIRST_PASS = ("04-z-02-do-04-A", 10, 60)
SCARE = ("04-zlo01", 65, 80)
FINALE = 85
FINALE_STOP = 100
ANIMATION_END = 140
CUES = [("e1", 14), ("e2", 20), ("e3", 27), ("e4", 34), ("e5", 41), ("e6", 48), ("vylekaniPrichod", 90),
        ("f3", 106), ("f4", 112), ("f5", 118), ("f6", 124), ("zloKarta", 130)]
RUN_WALKS = [("04-z-02-do-04", 1, 15), ("04-z-05-do-04", 16, 30), ("04-z-04-do-02", 31, 45),
             ("04-z-04-do-05", 46, 60)]

EXITS = {"button2": (10, 300, "2"), "button5": (840, 300, "5")}
REST = (480, 470)
VILLAIN = (640, 330)


def build(m: Movie) -> None:
    m.title("Level 2, scene 4: the villain's crossroads")
    t = m.root
    t.frames(ANIMATION_END)
    t.stop(START, CROSSROADS, RUN, FINALE_STOP, ANIMATION_END)
    t.label("04-rozcesti", CROSSROADS).label("run", RUN)
    t.walk(*FIRST_PASS, stop_end=True)
    t.walk(*SCARE, stop_end=True)
    t.label("04-final01", FINALE).label("04-final01stop", FINALE_STOP).label("animationEnd", ANIMATION_END)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *REST, at=(START, CROSSROADS))
    p = t.place(None, party, -40, REST[1], at=(FIRST_PASS[1], ANIMATION_END), tween=True)
    p.key(FIRST_PASS[2], x=1000, tween=False).key(SCARE[1], x=REST[0], tween=True).key(72, x=380, tween=True)
    p.key(SCARE[2], x=REST[0], tween=False).key(FINALE, x=-40, tween=True).key(FINALE_STOP, x=REST[0])
    p.key(ANIMATION_END, x=1000)
    villain = m.symbol("villain", kind="shape")
    villain.rect(-40, -90, 80, 90, "#1B2631")
    v = t.place(None, villain, *VILLAIN, tween=True)
    v.key(SCARE[1], x=VILLAIN[0], tween=True).key(72, x=VILLAIN[0] + 40, tween=True).key(SCARE[2], x=VILLAIN[0])
    present = m.symbol("present", kind="shape")
    present.rect(-20, -20, 40, 40, "#C0392B")
    t.place(None, present, REST[0] + 60, REST[1] - 30, at=(FINALE_STOP, 118))

    run = t.clip("run", 0, 0, frames=RUN_WALKS[-1][2], art=False)
    for name, first, last in RUN_WALKS:
        run.walk(name, first, last, stop_end=True)
    r = run.place(None, party, -40, REST[1], tween=True)
    r.key(15, x=REST[0], tween=False).key(16, x=1000, tween=True).key(30, x=REST[0], tween=False)
    r.key(31, x=REST[0], tween=True).key(45, x=-40, tween=False).key(46, x=REST[0], tween=True).key(60, x=1000)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 110, 200, to=to)
    t.hotspot("buttonZlo", VILLAIN[0] - 50, VILLAIN[1] - 100, 100, 110, label="buttonZlo (villain)")
    t.hotspot("presentButton", REST[0] + 20, REST[1] - 70, 80, 80, at=(FINALE_STOP, ANIMATION_END),
              label="presentButton")

    for i in range(1, 13):
        t.clip(f"leaf{i:02d}", 40 + 70 * i, 100 + 20 * (i % 3), w=40, h=24, fill="#4F9D69")
    vetev = t.clip("vetev", 480, 40, w=800, h=50, fill="#8B5A2B")
    vetev.clip("bunky", 150, 0, w=80, h=30, fill="#B7950B")

"""Scene 2: the crossroads of scenes 1, 3 and 4, with the snail (`snek`) under its fruit; the climb
to scene 3 fails until the snail has eaten the fruit."""

from scenemovie.movie import Movie

START, CROSSROADS, RUN = 2, 3, 4
FROM_3 = ("02-z-03-do-02", 10, 25)
CLIMB_FAILS = ("02-z-02-do-03A", 30, 60)
CLIMB = ("02-z-02-do-03B", 65, 80)
CUES = [("hop1", 14), ("panVetevSound", 33), ("panLampionSound", 37), ("panPirkoSound", 41),
        ("makoviceRunSound", 45), ("makoviceJumpSound", 49), ("makoviceBumSound1", 52),
        ("makoviceBumSound2", 55), ("hop2", 70)]
RUN_WALKS = [("02-z-01-do-02", 1, 15), ("02-z-04-do-02", 16, 30), ("02-z-02-do-01", 31, 45),
             ("02-z-02-do-04", 46, 60)]

# The snail: 1 rests inside; a tap peeks it out and back (to "snek-01end"); the fruit falls from
# "snek-02" and lies at "snek-plod"; the snail crawls to it and eats it by "animationEnd".
SNEK = {"snek-01": 1, "zaleze": 6, "snek-01end": 10, "snek-02": 12, "padaSound": 14, "dopadneSound": 19,
        "snek-plod": 22, "leze": 25, "allowJump": 36, "animationEnd": 40}

EXITS = {"button1": (10, 300, "1"), "button4": (840, 330, "4")}
REST = (480, 470)


def build(m: Movie) -> None:
    m.title("Level 2, scene 2: the snail and the fruit")
    t = m.root
    t.frames(CLIMB[2])
    t.stop(START, CROSSROADS, RUN)
    t.label("02-rozcesti01", CROSSROADS).label("run", RUN)
    for walk in (FROM_3, CLIMB_FAILS, CLIMB):
        t.walk(*walk, stop_end=True)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *REST, at=(START, CROSSROADS))
    p = t.place(None, party, 480, 60, at=(FROM_3[1], CLIMB[2]), tween=True)
    p.key(FROM_3[2], y=REST[1], tween=False)
    p.key(CLIMB_FAILS[1], y=REST[1], tween=True).key(45, y=250, tween=True).key(CLIMB_FAILS[2], y=REST[1],
                                                                                tween=False)
    p.key(CLIMB[1], y=REST[1], tween=True).key(CLIMB[2], y=40)

    run = t.clip("run", 0, 0, frames=RUN_WALKS[-1][2], art=False)
    for name, first, last in RUN_WALKS:
        run.walk(name, first, last, stop_end=True)
    r = run.place(None, party, -40, REST[1], tween=True)
    r.key(15, x=REST[0], tween=False).key(16, x=1000, tween=True).key(30, x=REST[0], tween=False)
    r.key(31, x=REST[0], tween=True).key(45, x=-40, tween=False).key(46, x=REST[0], tween=True).key(60, x=1000)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 110, 200, to=to)
    # Two hot spots for the one climb to scene 3.
    t.exit("button3", 380, 20, 200, 110, to="3")
    t.exit("button3b", 600, 60, 110, 110, to="3 (b)")

    for i in range(1, 9):
        t.clip(f"leaf{i:02d}", 80 + 100 * i, 140 + 15 * (i % 3), w=44, h=26, fill="#4F9D69")
    fg1 = t.clip("foreground01", 240, 585, w=480, h=30, fill="#2E4D2C")
    fg1.clip("bunky", 0, -10, w=80, h=24, fill="#B7950B")
    t.clip("foreground02", 720, 585, w=480, h=30, fill="#2E4D2C")

    snek = t.clip("snek", 700, 400, frames=SNEK["animationEnd"], w=10, h=10, art=False)
    snek.labels(SNEK).stop(1, SNEK["animationEnd"])
    snail = m.symbol("snekShell", kind="shape")
    snail.ellipse(-30, -20, 60, 40, "#A04000")
    shell = snek.place(None, snail, -80, 80, tween=True)
    shell.key(SNEK["leze"], x=-80, tween=True).key(SNEK["allowJump"], x=110)
    fruit = snek.movie.symbol("snekFruit", kind="shape")
    fruit.circle(0, 0, 18, "#E74C3C")
    f = snek.place(None, fruit, 120, -120, tween=False)
    f.key(SNEK["snek-02"], y=-120, tween=True).key(SNEK["snek-plod"], y=80, tween=False)
    f.key(SNEK["allowJump"], y=80, alpha=0)
    snek.hotspot("snekButton", -130, 40, 100, 80, label="snekButton (snail)")
    snek.hotspot("plodButton", 80, -160, 80, 80, at=(1, SNEK["snek-plod"] - 1), label="plodButton (fruit)")
    snek.hotspot("smallPlodButton", 80, 40, 80, 80, at=(SNEK["snek-plod"], SNEK["allowJump"]),
                 label="smallPlodButton")

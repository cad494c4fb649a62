"""Scene 1: the crossroads after level 1, with the storyteller (`kastan`); exits to 2, 15 and a
failed jump towards 9."""

from scenemovie.movie import Movie

START, CROSSROADS, RUN = 2, 3, 4
# Walks on the scene's own timeline (label, first frame, closing frame).
ARRIVAL = ("01-z-level01", 10, 30)
FROM_9 = ("01-z-09-do-01", 35, 50)
JUMP_TO_9 = ("01-z-01-do-09", 55, 75)
CUES = [("vyskokSound1", 40), ("vyskokSound2", 63)]
# Walks of the run clip.
RUN_WALKS = [("01-z-02-do-01", 1, 15), ("01-z-15-do-01", 16, 30), ("01-z-01-do-02", 31, 45),
             ("01-z-01-do-15", 46, 60)]

# The storyteller comes in, waits at "button" for a tap, tells its story and leaves.
KASTAN = {"prichazi": 3, "button": 15, "vypraviSound": 20, "allowTravel": 40, "odchazi": 50,
          "animationEnd": 60}

EXITS = {"button2": (840, 300, "2"), "button15": (10, 300, "15"), "button9": (400, 20, "9")}
REST = (480, 470)


def party_shape(m: Movie):
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    return party


def build(m: Movie) -> None:
    m.title("Level 2, scene 1: the storyteller's crossroads")
    t = m.root
    t.frames(JUMP_TO_9[2])
    t.stop(START, CROSSROADS, RUN)
    t.label("01-rozcesti01", CROSSROADS).label("run", RUN)
    for walk in (ARRIVAL, FROM_9, JUMP_TO_9):
        t.walk(*walk, stop_end=True)
    t.labels(CUES)

    party = party_shape(m)
    p = t.place(None, party, *REST, at=(START, CROSSROADS))
    p = t.place(None, party, *REST, at=(ARRIVAL[1], JUMP_TO_9[2]), tween=True)
    p.key(ARRIVAL[2], x=REST[0], tween=False)
    p.key(FROM_9[1], x=REST[0], y=-40, tween=True).key(FROM_9[2], y=REST[1], tween=False)
    p.key(JUMP_TO_9[1], y=REST[1], tween=True).key(62, y=120, tween=True).key(JUMP_TO_9[2], y=REST[1])

    run = t.clip("run", 0, 0, frames=RUN_WALKS[-1][2], art=False)
    for name, first, last in RUN_WALKS:
        run.walk(name, first, last, stop_end=True)
    r = run.place(None, party, 1000, REST[1], tween=True)
    r.key(15, x=REST[0], tween=False).key(16, x=-40, tween=True).key(30, x=REST[0], tween=False)
    r.key(31, x=REST[0], tween=True).key(45, x=1000, tween=False).key(46, x=REST[0], tween=True).key(60, x=-40)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 110, 200 if name != "button9" else 110, to=to)

    for i in range(1, 12):
        t.clip(f"leaf{i:02d}", 60 + 78 * i, 110 + 18 * (i % 3), w=44, h=26, fill="#4F9D69")
    foreground = t.clip("foreground", 480, 580, w=960, h=40, fill="#2E4D2C")
    foreground.clip("bunky", -300, -10, w=80, h=24, fill="#B7950B")

    kastan = t.clip("kastan", 700, 430, frames=KASTAN["animationEnd"], w=70, h=110, fill="#784212")
    kastan.labels(KASTAN).stop(KASTAN["animationEnd"])
    kastan.hotspot("button", -55, -70, 110, 130, label="kastan")

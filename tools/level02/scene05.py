"""Scene 5: the crossroads of scenes 4, 6 and 7, with the level map (`mapka`) hanging from a branch:
pulled up 100 units it follows the finger, one more tears it off and it flies away."""

from scenemovie.movie import Movie

START, CROSSROADS, RUN = 2, 3, 4
FIRST_ARRIVAL = ("05-z-04-A-do-05", 10, 30)
SKUJEK = 18
RUN_WALKS = [("05-z-04-do-05", 1, 15), ("05-z-06-do-05", 16, 30), ("05-z-07-do-05", 31, 45),
             ("05-z-05-do-04", 46, 60), ("05-z-05-do-06", 61, 75), ("05-z-05-do-07", 76, 90)]
# The map clip: 1 at rest, 1-100 the pull (one frame per unit), 100-170 the flight, 171 gone.
MAP_PULL, MAP_FLIGHT_END, MAP_FRAMES = 100, 170, 171
MAP_AT = (300, 300)

EXITS = {"button4": (10, 300, "4"), "button6": (840, 300, "6"), "button7": (420, 470, "7")}
REST = (480, 430)


def build(m: Movie) -> None:
    m.title("Level 2, scene 5: the map on the branch")
    t = m.root
    t.frames(FIRST_ARRIVAL[2])
    t.stop(START, CROSSROADS, RUN)
    t.label("05-rozcesti-A", CROSSROADS).label("run", RUN)
    t.walk(*FIRST_ARRIVAL, stop_end=True)
    t.label("skujek", SKUJEK)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *REST, at=(START, CROSSROADS))
    t.place(None, party, -40, REST[1], at=FIRST_ARRIVAL[1:], tween=True).key(FIRST_ARRIVAL[2], x=REST[0])

    run = t.clip("run", 0, 0, frames=RUN_WALKS[-1][2], art=False)
    for name, first, last in RUN_WALKS:
        run.walk(name, first, last, stop_end=True)
    sides = {"04": -40, "06": 1000, "07": 480}
    r = run.place(None, party, -40, REST[1], tween=True)
    for name, first, last in RUN_WALKS:
        side = sides[name[5:7]] if "-do-05" in name else sides[name[-2:]]
        y_side = 640 if side == 480 else REST[1]
        if name.endswith("-do-05"):
            if first > 1:  # the placement itself starts the first walk
                r.key(first, x=side, y=y_side, tween=True)
            r.key(last, x=REST[0], y=REST[1], tween=False)
        else:
            r.key(first, x=REST[0], y=REST[1], tween=True).key(last, x=side, y=y_side, tween=False)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 110 if name != "button7" else 120, 200 if name != "button7" else 110, to=to)

    for i in range(1, 7):
        t.clip(f"leaf{i:02d}", 100 + 120 * i, 110 + 20 * (i % 2), w=44, h=26, fill="#4F9D69")
    for i in range(1, 6):
        t.clip(f"bez{i:02d}", 60 + 180 * i, 540, w=90, h=70, fill="#1E8449")
    vetev = t.clip("vetev", 480, 40, w=800, h=50, fill="#8B5A2B")
    vetev.clip("bunky", -150, 0, w=80, h=30, fill="#B7950B")

    mapka = t.clip("mapka", *MAP_AT, frames=MAP_FRAMES, w=10, h=10, art=False)
    mapka.stop(1, MAP_FRAMES)
    sheet = m.symbol("mapSheet", kind="shape")
    sheet.rect(-50, -35, 100, 70, "#F5E6C8", line={"width": 2, "color": "#7E5109"})
    s = mapka.place(None, sheet, 0, 0, tween=True)
    s.key(MAP_PULL, y=-MAP_PULL, tween=True).key(MAP_FLIGHT_END, x=500, y=-400, rotation=90, tween=False)
    s.key(MAP_FRAMES, x=500, y=-400, alpha=0)
    mapka.hotspot("mapkaButton", -60, -45, 120, 90, at=(1, MAP_PULL))

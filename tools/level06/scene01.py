"""Level 6, scene 1: the hub of six mouths.

Frames 2-20 are the first arrival (the clip "prichod", with its own lantern, exists there only); the idle
loop runs from "vchod-rozcesti01" to "vchod-rozcesti01end", with three monsters passing the mouths
("rBoutN" ... "rBinN") and the wall knocks "naraz1" ... "naraz11". After it: the approach of each mouth
("vchod-pusa0N", its monster's cue "pusaN", the open mouth from "aBN" to "rBN"), the turn-back at a
solved place ("Vchod-pusa0NB"), the walk into each mouth ("vchod-do-pusa0N"), the walks back from the
places ("vchod-z-pusa0N") and the way to the final ("vchod-final", its monster at "obludaFinal")."""

from scenemovie.movie import Movie

from level06.lantern import lantern

STEM = "6_01"

ARRIVAL = (2, 20)
LOOP = 21
LOOP_END = 120
MONSTERS = {1: (40, 50), 2: (65, 75), 3: (90, 100)}
WALL_KNOCKS = [24, 27, 30, 33, 36, 55, 58, 61, 80, 83, 110]
APPROACH = 130  # six approaches of 30 frames
APPROACH_LENGTH = 30
MONSTER_CUE = 4  # frames into an approach
OPEN_MOUTH = (8, 24)
TURN_BACK = 310  # five turn-backs of 20 frames
WALK = 20
ENTERING = 410  # six walks into the mouths
WALK_BACK = 530  # five walks back from the places
FINAL = 630
FINAL_LENGTH = 40
FINAL_MONSTER = 10
FRAMES = FINAL + FINAL_LENGTH

# The mouths' exits: top, top left, top right, bottom left, bottom right, bottom.
MOUTHS = {1: (430, 30), 2: (60, 80), 3: (790, 80), 4: (60, 380), 5: (790, 380), 6: (430, 480)}
MOUTH_SIZE = (110, 90)
PARTY = (480, 330)
OPEN_MOUTH_BOX = (400, 200, 160, 110)


def mouth(n: int) -> str:
    return f"0{n}"


def build(m: Movie) -> None:
    m.title("Level 6, scene 1: the six mouths")
    t = m.root
    t.frames(FRAMES)
    # The first arrival: the party comes up to the mouths with its lantern.
    prichod = m.symbol("prichod", frames=ARRIVAL[1] - ARRIVAL[0] + 1)
    prichod.rect(-30, -60, 60, 60, "#8E5572")
    lantern(m, prichod, "l", 40, -20)
    t.place("prichod", prichod, PARTY[0], 560, at=ARRIVAL, tween=True).key(ARRIVAL[1], y=PARTY[1])

    t.walk("vchod-rozcesti01", LOOP, LOOP_END)
    for n, (out, back) in MONSTERS.items():
        t.label(f"rBout{n}", out).label(f"rBin{n}", back)
        fish = m.symbol(f"monster{n}", kind="shape")
        fish.ellipse(-40, -15, 80, 30, "#5B8E7D")
        t.place(None, fish, -60, 150 + 60 * n, at=(out, back), tween=True).key(back, x=1020)
    for n, frame in enumerate(WALL_KNOCKS, start=1):
        t.label(f"naraz{n}", frame)

    for n in range(1, 7):
        first = APPROACH + APPROACH_LENGTH * (n - 1)
        t.walk(f"vchod-pusa{mouth(n)}", first, first + APPROACH_LENGTH - 1)
        t.label(f"pusa{n}", first + MONSTER_CUE)
        t.label(f"aB{n}", first + OPEN_MOUTH[0]).label(f"rB{n}", first + OPEN_MOUTH[1])
    for n in range(1, 6):
        first = TURN_BACK + WALK * (n - 1)
        t.walk(f"Vchod-pusa{mouth(n)}B", first, first + WALK - 1)
    for n in range(1, 7):
        first = ENTERING + WALK * (n - 1)
        # The walks into the places' mouths end the scene: they rest while the next scene loads.
        t.walk(f"vchod-do-pusa{mouth(n)}", first, first + WALK - 1, stop_end=n < 6)
    for n in range(1, 6):
        first = WALK_BACK + WALK * (n - 1)
        t.walk(f"vchod-z-pusa{mouth(n)}", first, first + WALK - 1)
    t.walk("vchod-final", FINAL, FRAMES - 1, stop_end=True)
    t.label("obludaFinal", FINAL + FINAL_MONSTER)

    lantern(m, t, "l", *PARTY, at=(LOOP, FRAMES))
    for n, (x, y) in MOUTHS.items():
        t.exit(f"button{n}", x, y, *MOUTH_SIZE, to="2-6" if n < 6 else "9")
    t.hotspot("pusaButton", *OPEN_MOUTH_BOX, visible=False)

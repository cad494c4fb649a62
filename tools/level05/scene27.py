"""Level 5, scene 27: the climber ("vyjev01"), a dead end off the hop crossroads (scene 24, "roz09").

The main timeline waits on frame 2; the arrival "vyjev01-prichod" ends on "vyjev01-prichodend", where
the party stands (the scene's resting frame), and the departure "vyjev01-odchod" ends on
"vyjev01-odchodend". The big creature "zelvak3" (with its body "telo") runs 2097 frames to its settled
pose; it holds a few keyframes only. The climber "zelvak1" loops idly with its tongue out between
"buttonStart" and "buttonEnd" ("gotoStart" goes round again); "horolezec-jazyk" is where it waits
while the tongue is pulled; "zelvakPohyb" starts the climb-out with its cues, "peckaClick" offers the
seed, and "zelvak01" ... "gotoZelvak" is the settled loop. Inside it: the tongue's tap area "button",
the body "horolezec" (60 poses) with its head "hlava" (81 tongue lengths), and the seed "pecka"
(taken over 1-34, gone on 35) with its tap area "button"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_27"
WAIT = 2
ARRIVAL = ("vyjev01-prichod", 3, 20)
DEPARTURE = ("vyjev01-odchod", 22, 36)
BIG_FRAMES = 2100
SETTLED = 2097
IDLE = {"buttonStart": 10, "buttonEnd": 30, "gotoStart": 40}
HELD = 45
CLIMB = 50
CUES = {"spadne": 55, "vrati": 60, "vrati2": 65, "jde": 70, "tres1": 75, "tres2": 80, "tres3": 85,
        "tres4": 90, "tres5": 95, "peckaClick": 100, "listZelvakOut": 105}
SETTLED_LOOP = 122
LOOP_BACK = 140
POSES = 60
TONGUE = 81
SEED_FRAMES = 35
REST_POINT = (300, 460)
ENTRY_POINT = (20, 460)


def build(m: Movie) -> None:
    m.title("Level 5, scene 27: the climber")
    t = m.root
    t.frames(DEPARTURE[2])
    t.stop(WAIT)
    t.walk(*ARRIVAL, stop_end=True)
    t.walk(*DEPARTURE, stop_end=True)
    common.party(m, t, *ENTRY_POINT, at=(ARRIVAL[1], ARRIVAL[2]), tween=True) \
        .key(ARRIVAL[2], x=REST_POINT[0], y=REST_POINT[1])
    common.party(m, t, *REST_POINT, at=(ARRIVAL[2] + 1, DEPARTURE[1] - 1))
    common.party(m, t, *REST_POINT, at=(DEPARTURE[1], DEPARTURE[2]), tween=True) \
        .key(DEPARTURE[2], x=ENTRY_POINT[0], y=ENTRY_POINT[1])

    big = t.clip("zelvak3", 700, 420, frames=BIG_FRAMES, w=220, h=120, fill="#52796F")
    big.clip("telo", 0, -40, frames=20, w=120, h=60, fill="#354F52")

    z = t.clip("zelvak1", 0, 0, frames=LOOP_BACK, art=False)
    z.labels(IDLE).label("horolezec-jazyk", HELD).stop(HELD).label("zelvakPohyb", CLIMB).labels(CUES)
    z.label("zelvak01", SETTLED_LOOP).label("gotoZelvak", LOOP_BACK)
    body = z.clip("horolezec", 640, 200, frames=POSES, w=70, h=90, fill="#84A98C")
    body.clip("hlava", 30, -40, frames=TONGUE, w=30, h=24, fill="#CAD2C5")
    z.hotspot("button", 660, 140, 60, 60)
    seed = z.clip("pecka", 560, 380, frames=SEED_FRAMES, w=24, h=24, fill="#90BE6D")
    seed.stop(SEED_FRAMES)
    seed.hotspot("button", -20, -20, 40, 40)

    t.exit("button24", 10, 300, 100, 180, to="24 roz09")

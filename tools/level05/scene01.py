"""Level 5, scene 1: the entrance ("vchod"), where the level begins.

A new level plays the opening on the main timeline from frame 2 (its cues "chozeniSound1",
"rozsviti1", "rozsviti2", "chozeniSound2") to "vchod-uvodend", where the party stands with the
exploration exits. The two stand points "vchod01-krizovatka" (exit id 1, from "roz02") and
"vchod02-krizovatka" (exit id 0, from "roz01") follow, then the exploration walks "vchod-pruzkum01"
(to scene 2) and "vchod-pruzkum02" (to scene 3), each stopped on its closing label. The ordinary walks
are on the walk clip "run". The villain "zlo" plays 62 frames and back."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_01"
OPENING = {"chozeniSound1": 8, "rozsviti1": 16, "rozsviti2": 24, "chozeniSound2": 32}
UVOD_END = 40
RUN = 41
REST1 = 42
REST2 = 43
PRUZKUM1 = ("vchod-pruzkum01", 45, 60)
PRUZKUM2 = ("vchod-pruzkum02", 62, 77)
ZLO_FRAMES = 70
ZLO_BACK = 62
POINT1 = (560, 440)
POINT2 = (400, 440)
ROZ01 = (940, 400)
ROZ02 = (20, 400)
WALK = 16
LANTERNS = [(60 + 52 * i, 120 + 40 * (i % 3)) for i in range(17)]


def build(m: Movie) -> None:
    m.title("Level 5, scene 1: the entrance")
    t = m.root
    t.frames(PRUZKUM2[2])
    t.labels(OPENING)
    common.party(m, t, 480, 100, at=(2, UVOD_END - 1), tween=True).key(UVOD_END - 1, x=POINT2[0], y=POINT2[1])
    t.label("vchod-uvodend", UVOD_END).stop(UVOD_END)
    common.party(m, t, *POINT2, at=UVOD_END)
    t.label("run", RUN).stop(RUN)
    t.label("vchod01-krizovatka", REST1).stop(REST1)
    common.party(m, t, *POINT1, at=REST1)
    t.label("vchod02-krizovatka", REST2).stop(REST2)
    common.party(m, t, *POINT2, at=REST2)
    for (name, first, last), far in ((PRUZKUM1, ROZ01), (PRUZKUM2, ROZ02)):
        t.walk(name, first, last, stop_end=True)
        common.party(m, t, *POINT2, at=(first, last), tween=True).key(last, x=far[0], y=far[1])
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    zlo = t.clip("zlo", 700, 250, frames=ZLO_FRAMES, w=120, h=90, fill="#5D4037")
    zlo.stop(1)
    common.swarm(m, t, (480, 330))
    common.run_clip(m, t, [
        ("vchod-z-vchod01-do-roz01", WALK, POINT1, ROZ01),
        ("vchod-z-vchod02-do-roz01", WALK, POINT2, ROZ01),
        ("vchod-z-vchod01-do-roz02", WALK, POINT1, ROZ02),
        ("vchod-z-vchod02-do-roz02", WALK, POINT2, ROZ02),
        ("vchod-z-roz01-do-vchod02", WALK, ROZ01, POINT2),
        ("vchod-z-roz02-do-vchod01", WALK, ROZ02, POINT1),
    ])
    t.exit("button2", 850, 300, 100, 180, to="2")
    t.exit("button3", 10, 300, 100, 180, to="3")
    t.hotspot("buttonZlo", 640, 200, 120, 100)

"""Level 5, scene 14: the crossroads "roz05" with the singing mushrooms and the lamp "lampa9".

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "roz05-krizovatka" (frame 3). The exits "button8", "button9", "button10" and "button15" lead to
"roz04", "pomel", "nador" and "roz06". The group clip "tykve" rests on frame 1 and sings mushroom N
from "tykvev0N" to "tykvev0Nend"; its mushrooms "tykev1" ... "tykev5" rest on frame 1 and come back to
rest at frame 300 (mushroom 4 at 250). The lamp "lampa9" lights up to "end"."""

from scenemovie.movie import Movie

from level05 import common, lamps

STEM = "5_14"
RUN = 2
REST = 3
WALK = 16
SONG = 20
CROSSING = (480, 450)
PLACES = {"roz04": (20, 430), "pomel": (940, 430), "nador": (260, 590), "roz06": (700, 590)}
EXITS = {"button8": ("roz04", 8, (10, 340)), "button9": ("pomel", 9, (850, 340)),
         "button10": ("nador", 10, (200, 500)), "button15": ("roz06", 15, (640, 500))}
LANTERNS = [(40 + 64 * i, 40 + 30 * (i % 3)) for i in range(14)]
POLLEN = [("p1_1", 175), ("p1_2", 200), ("p1_3", 13), ("p1_4", 150), ("p2_5", 240), ("p2_6", 103),
          ("p2_7", 185), ("p2_8", 2), ("p3_9", 15), ("p3_10", 180), ("p3_11", 151), ("p3_12", 240),
          ("p3_13", 181), ("p4_14", 50), ("p4_15", 250), ("p4_16", 1), ("p4_17", 100), ("p4_18", 150)]
# Each mushroom: its rest frame and its length.
MUSHROOMS = {"tykev1": (300, 300), "tykev2": (300, 300), "tykev3": (300, 300), "tykev4": (250, 280),
             "tykev5": (300, 300)}
TYKVE_AT = (300, 250)


def mushrooms(m: Movie, t) -> None:
    songs = len(MUSHROOMS)
    g = t.clip("tykve", *TYKVE_AT, frames=1 + songs * (SONG + 1), art=False)
    g.stop(1)
    for n in range(1, songs + 1):
        first = 2 + (n - 1) * (SONG + 1)
        g.label(f"tykvev0{n}", first).label(f"tykvev0{n}end", first + SONG)
    for i, (name, (rest, frames)) in enumerate(MUSHROOMS.items()):
        # No stop action of its own: a tap plays it from frame 1 (the entity stops it at binding).
        c = g.clip(name, 80 * i, 0, frames=frames, art=False)
        cap = m.symbol(m.unique_id(f"{name}Cap"), kind="shape")
        cap.ellipse(-30, -25, 60, 50, "#E07A5F")
        c.place(None, cap, tween=True).key(rest // 2, scaleY=1.3, tween=True).key(rest, scaleY=1)
        c.text(name, -28, -8, 60, 16, size=10)


def build(m: Movie) -> None:
    m.title("Level 5, scene 14: the crossroads with the singing mushrooms")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("roz05-krizovatka", REST).stop(REST)
    common.party(m, t, *CROSSING, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN)
    mushrooms(m, t)
    lamps.lamp(m, t, "lampa9", (780, 220))
    common.swarm(m, t, (480, 380), frames=REST)
    walks = []
    for place, point in PLACES.items():
        walks.append((f"roz05-z-{place}-do-roz05", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"roz05-z-roz05-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    t.clip("foreground", 480, 8, w=960, h=16, fill="#204020")
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

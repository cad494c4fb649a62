"""Level 5, scene 15: the crossroads "roz06" with the eight lamps.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "roz06-krizovatka" (frame 3). The exits "button9", "button10", "button14", "button16" and
"button23" lead to "pomel", "nador", "roz05", "centrum" and "sluj". The lamps "lampa1" ... "lampa8"
light up to "end"."""

from scenemovie.movie import Movie

from level05 import common, lamps

STEM = "5_15"
RUN = 2
REST = 3
WALK = 16
CROSSING = (480, 450)
PLACES = {"pomel": (20, 430), "nador": (260, 590), "roz05": (940, 430), "centrum": (700, 590),
          "sluj": (480, 300)}
EXITS = {"button9": ("pomel", 9, (10, 340)), "button10": ("nador", 10, (200, 500)),
         "button14": ("roz05", 14, (850, 340)), "button16": ("centrum", 16, (640, 500)),
         "button23": ("sluj", 23, (430, 230))}
LANTERNS = [(40 + 80 * i, 40 + 30 * (i % 3)) for i in range(11)]
POLLEN = [("p1_1", 85), ("p1_2", 200), ("p1_3", 240), ("p1_4", 14), ("p2_5", 38), ("p2_6", 195),
          ("p2_7", 142), ("p2_8", 212), ("p3_9", 123), ("p3_10", 18), ("p3_11", 113), ("p3_12", 178),
          ("p3_13", 69), ("p4_14", 175), ("p4_15", 90), ("p4_16", 123), ("p4_17", 165)]
LAMPS = [(120 + 100 * i, 160 + 20 * (i % 2)) for i in range(8)]


def build(m: Movie) -> None:
    m.title("Level 5, scene 15: the crossroads with the eight lamps")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("roz06-krizovatka", REST).stop(REST)
    common.party(m, t, *CROSSING, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 6)
    common.pollen(m, t, POLLEN)
    for i, at in enumerate(LAMPS, start=1):
        lamps.lamp(m, t, f"lampa{i}", at)
    common.swarm(m, t, (480, 380), frames=REST)
    walks = []
    for place, point in PLACES.items():
        walks.append((f"roz06-z-{place}-do-roz06", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"roz06-z-roz06-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    t.clip("foreground", 480, 8, w=960, h=16, fill="#204020")
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

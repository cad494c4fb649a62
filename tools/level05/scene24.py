"""Level 5, scene 24: the hop crossroads ("roz09").

Frame 1 is blank; the party stands on "roz09-krizovatka" (frame 2). The four arrivals, the four
departures and the six hops between the crossroads' points A ... H follow, WALK frames each with a gap,
each stopped on its closing label. The jump cues "skok1" ... "skok18" and the footstep cues
"ch1" ... "ch9", "chout1" ... "chout5" lie inside the walks, four at most a walk. The insect "hmyzule"
plays its 132 frames once when the finger passes over it."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_24"
REST = 2
WALK = 16
GAP = 2
INSECT_FRAMES = 132
WALKS = [
    "roz09-z-kyklop-do-roz09", "roz09-z-roz08-do-roz09", "roz09-z-tresnak-do-roz09", "roz09-z-vyjev01-do-A",
    "roz09-z-roz09-do-kyklop", "roz09-z-roz09-do-roz08", "roz09-z-D-do-tresnak", "roz09-z-B-do-vyjev01",
    "roz09-z-A-do-B", "roz09-z-C-do-D", "roz09-z-E-do-F", "roz09-z-F-do-E", "roz09-z-G-do-H", "roz09-z-H-do-G",
]
CUES = [f"skok{n}" for n in range(1, 19)] + [f"ch{n}" for n in range(1, 10)] + [f"chout{n}" for n in range(1, 6)]
CUE_OFFSETS = (3, 6, 9, 12)
POLLEN = [("p1_1", 175), ("p1_2", 200), ("p2_3", 103), ("p2_4", 150), ("p2_5", 2), ("p3_6", 180),
          ("p3_7", 15), ("p4_8", 1), ("p4_9", 250)]
EXITS = [("button17", 20, 300, "17 kyklop"), ("button21", 900, 300, "21 roz08"),
         ("button26", 460, 40, "26 tresnak"), ("button27", 460, 460, "27 vyjev01")]
HOPS = ["buttonA", "buttonC", "buttonE", "buttonF", "buttonG", "buttonH"]


def walk_first(index: int) -> int:
    return REST + GAP + index * (WALK + GAP)


def build(m: Movie) -> None:
    m.title("Level 5, scene 24: the hop crossroads")
    t = m.root
    t.frames(walk_first(len(WALKS)))
    t.label("roz09-krizovatka", REST).stop(REST)
    common.party(m, t, 480, 420, at=REST)
    slots = []
    for i, name in enumerate(WALKS):
        first = walk_first(i)
        t.walk(name, first, first + WALK, stop_end=True)
        common.party(m, t, 200 + 40 * (i % 8), 420, at=(first, first + WALK), tween=True) \
            .key(first + WALK, x=480, y=420)
        slots.extend(first + offset for offset in CUE_OFFSETS)
    t.labels(zip(CUES, slots))
    common.lanterns(m, t, [(120, 120), (300, 100), (480, 90), (660, 100), (840, 120)])
    common.pollen(m, t, POLLEN)
    common.swarm(m, t, (480, 360))
    insect = t.clip("hmyzule", 760, 520, frames=INSECT_FRAMES, w=80, h=60, fill="#6A994E")
    insect.stop(1)
    for name, x, y, to in EXITS:
        t.exit(name, x, y, 100, 120, to=to)
    for i, name in enumerate(HOPS):
        t.hotspot(name, 150 + 120 * i, 250, 90, 90)

"""Level 5, scene 18: the crossroads "roz07" with the shy monsters.

The main timeline waits on frame 2, and the party stands at "roz07-krizovatka" (frame 3). The five
walk-ins (from the cyclops and along the paths A ... D from scene 21) and the five walk-outs follow,
each stopped on its closing label; the cues "skok1" ... "skok9" and "ch1" ... "ch9" (no "ch5") lie
inside the walks. The monster clip "pychlavci" carries every walk label at the scene's frame numbers
(a walk-out along a path is its flight, the sister path's walk-in its return) and its own cues
"u1" ... "u10" (the run-away sound) and "z1" ... "z5" (the noise loop)."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_18"
WAIT = 2
REST = 3
WALK = 12
GAP = 2
WALK_INS = ["roz07-z-kyklop-do-roz07"] + [f"roz07-z-roz08{p}-do-roz07" for p in "ABCD"]
WALK_OUTS = ["roz07-z-roz07-do-kyklop"] + [f"roz07-z-roz07-do-roz08{p}" for p in "ABCD"]
WALKS = {name: 5 + i * (WALK + GAP) for i, name in enumerate(WALK_INS + WALK_OUTS)}
FRAMES = max(WALKS.values()) + WALK + 1
# The party's cues inside the walk-ins: the jumps down and the footsteps that follow them.
SKOK = {f"skok{n}": WALKS[WALK_INS[(n - 1) % 5]] + 4 + (n - 1) // 5 * 6 for n in range(1, 10)}
CH = {f"ch{n}": WALKS[WALK_INS[(n - 1) % 5]] + 2 + (n - 1) // 5 * 5 for n in (1, 2, 3, 4, 6, 7, 8, 9)}
# The monsters' cues: the run-away sound along the flights, the noise back on the returns.
U = {f"u{n}": WALKS[WALK_OUTS[1 + (n - 1) % 4]] + 3 + (n - 1) // 4 * 3 for n in range(1, 11)}
Z = {f"z{n}": WALKS[WALK_INS[(n - 1) % 5]] + 8 for n in range(1, 6)}
LAMPS = [(60 + 40 * i, 120 + (i % 3) * 30) for i in range(22)]
POLLEN = [("p1_1", 28), ("p1_2", 132), ("p1_3", 202), ("p1_4", 95), ("p2_5", 240), ("p2_6", 71),
          ("p2_7", 178), ("p2_8", 75), ("p3_9", 111), ("p3_10", 80), ("p3_11", 211), ("p3_12", 47),
          ("p3_13", 165), ("p4_14", 218), ("p4_15", 88), ("p4_16", 8), ("p4_17", 128), ("p4_18", 144)]
CROSSROADS = (500, 440)


def timeline_labels(t) -> None:
    t.stop(WAIT)
    t.label("roz07-krizovatka", REST).stop(REST)
    for name, first in WALKS.items():
        t.walk(name, first, first + WALK, stop_end=True)


def build(m: Movie) -> None:
    m.title("Level 5, scene 18: crossroads roz07")
    t = m.root
    t.frames(FRAMES)
    timeline_labels(t)
    t.labels(SKOK)
    t.labels(CH)
    common.party(m, t, *CROSSROADS)
    monsters = t.clip("pychlavci", 640, 420, frames=FRAMES, w=120, h=70, fill="#6D597A")
    timeline_labels(monsters)
    monsters.labels(U)
    monsters.labels(Z)
    common.lanterns(m, t, LAMPS)
    common.signs(m, t, 5)
    common.pollen(m, t, POLLEN)
    common.swarm(m, t, (440, 380))
    t.exit("button17", 10, 300, 90, 160, to="17 kyklop")
    for i, p in enumerate("ABCD"):
        t.exit(f"button21{p}", 860, 120 + 120 * i, 90, 100, to=f"21 roz08{p}")

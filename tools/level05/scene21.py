"""Level 5, scene 21: the crossroads "roz08" with two bands of shy monsters.

The main timeline waits on frame 2; the party stands at "roz08-krizovatka01" (frame 3: paths A and B
and the way to "roz09") or "roz08-krizovatka02" (frame 4: paths C and D and the dead end "slepa"). The
six walk-ins and six walk-outs follow, each stopped on its closing label; "skok1" and "skok2" lie in
the walk-ins from "slepa" and "roz09". The monster clips "pychlavciHorni" and "pychlavciDolni" carry
every label at the scene's frame numbers and their own cues "u1" ... "u12" and "z1" ... "z6"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_21"
WAIT = 2
WALK = 12
GAP = 2
WALK_INS = [f"roz08-z-roz07{p}-do-roz08{p}" for p in "ABCD"] + ["roz08-z-slepa-do-roz08", "roz08-z-roz09-do-roz08"]
WALK_OUTS = [f"roz08-z-roz08{p}-do-roz07{p}" for p in "ABCD"] + ["roz08-z-roz08-do-slepa", "roz08-z-roz08-do-roz09"]
WALKS = {name: 6 + i * (WALK + GAP) for i, name in enumerate(WALK_INS + WALK_OUTS)}
FRAMES = max(WALKS.values()) + WALK + 1
SKOK = {"skok1": WALKS["roz08-z-slepa-do-roz08"] + 4, "skok2": WALKS["roz08-z-roz09-do-roz08"] + 4}
U = {f"u{n}": WALKS[WALK_OUTS[(n - 1) % 4]] + 3 + (n - 1) // 4 * 3 for n in range(1, 13)}
Z = {f"z{n}": WALKS[WALK_INS[n - 1]] + 8 for n in range(1, 7)}
LAMPS = [(60 + 48 * i, 110 + (i % 3) * 30) for i in range(18)]
POLLEN = [("p1_1", 179), ("p1_2", 59), ("p1_3", 200), ("p2_4", 103), ("p2_5", 136), ("p2_6", 2),
          ("p2_7", 234), ("p2_8", 185), ("p2_9", 137), ("p3_10", 15), ("p3_11", 149), ("p3_12", 64),
          ("p3_13", 180), ("p4_14", 250), ("p4_15", 135), ("p4_16", 1), ("p4_17", 134)]


def timeline_labels(t) -> None:
    t.stop(WAIT)
    t.label("roz08-krizovatka01", 3).stop(3)
    t.label("roz08-krizovatka02", 4).stop(4)
    for name, first in WALKS.items():
        t.walk(name, first, first + WALK, stop_end=True)


def build(m: Movie) -> None:
    m.title("Level 5, scene 21: crossroads roz08")
    t = m.root
    t.frames(FRAMES)
    timeline_labels(t)
    t.labels(SKOK)
    common.party(m, t, 480, 440)
    for name, y in (("pychlavciHorni", 250), ("pychlavciDolni", 470)):
        band = t.clip(name, 660, y, frames=FRAMES, w=120, h=70, fill="#6D597A")
        timeline_labels(band)
        band.labels(U)
        band.labels(Z)
    common.lanterns(m, t, LAMPS)
    common.pollen(m, t, POLLEN)
    t.exit("button24", 10, 120, 90, 120, to="24 roz09")
    t.exit("button22", 10, 380, 90, 120, to="22 slepa")
    for i, p in enumerate("ABCD"):
        t.exit(f"button18{p}", 860, 60 + 130 * i, 90, 100, to=f"18 roz07{p}")

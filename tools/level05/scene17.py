"""Level 5, scene 17: the cyclops ("kyklop").

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk. The party stands at
"kyklop-krizovatka01" (frame 3, reached from "roz03", "centrum" and "roz07") or "kyklop-krizovatka02"
(frame 4, reached from "roz09"). The cyclops's hand-over "kyklop-kontakt01", its reaction at place 1
"kyklop-kontakt02" (with the bark cue "brechani") and at place 2 "kyklop-kontakt03" each close at their
name followed by "end"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_17"
RUN = 2
PLACE1 = 3
PLACE2 = 4
CONTACTS = {"kyklop-kontakt01": (10, 24), "kyklop-kontakt02": (30, 44), "kyklop-kontakt03": (50, 64)}
BARK = 36
WALK = 16
PLACE1_AT = (480, 440)
PLACE2_AT = (480, 200)
PLACES = {"roz03": (20, 420), "centrum": (940, 420), "roz07": (480, 620)}
ROZ09 = (480, 20)
EXITS = {"button7": ("roz03", 7, (10, 330)), "button16": ("centrum", 16, (850, 330)),
         "button18": ("roz07", 18, (430, 540)), "button24": ("roz09", 24, (430, 10))}
LANTERNS = [(60 + 110 * i, 40) for i in range(8)]
POLLEN = [("p1_1", 175), ("p1_2", 51), ("p1_3", 200), ("p2_4", 225), ("p2_5", 195), ("p2_6", 226),
          ("p2_7", 128), ("p2_8", 103), ("p3_9", 15), ("p3_10", 180), ("p3_11", 56), ("p3_12", 141),
          ("p4_13", 1), ("p4_14", 250)]


def build(m: Movie) -> None:
    m.title("Level 5, scene 17: the cyclops")
    t = m.root
    t.frames(max(last for _first, last in CONTACTS.values()))
    t.label("run", RUN).stop(RUN)
    t.label("kyklop-krizovatka01", PLACE1).stop(PLACE1)
    t.label("kyklop-krizovatka02", PLACE2).stop(PLACE2)
    for name, (first, last) in CONTACTS.items():
        t.label(name, first).label(f"{name}end", last).stop(last)
    t.label("brechani", BARK)
    common.party(m, t, *PLACE1_AT, at=PLACE1)
    common.party(m, t, *PLACE2_AT, at=PLACE2)
    cyclops = m.symbol(m.unique_id("kyklop"), kind="shape")
    cyclops.circle(0, 0, 70, "#6C8EAD")
    t.place(None, cyclops, 480, 320)
    t.text("kyklop", 450, 310, 60, 16, size=10)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN)
    flute = m.symbol(m.unique_id("trubka"), kind="shape")
    flute.rect(-30, -5, 60, 10, "#C9A227")
    t.place("trubka", flute, 560, 330)
    common.swarm(m, t, (480, 380))
    walks = []
    for place, point in PLACES.items():
        walks.append((f"kyklop-z-{place}-do-kyklop", WALK, point, PLACE1_AT))
    walks.append(("kyklop-z-roz09-do-kyklop", WALK, ROZ09, PLACE2_AT))
    for place, point in PLACES.items():
        walks.append((f"kyklop-z-kyklop-do-{place}", WALK, PLACE1_AT, point))
    walks.append(("kyklop-z-kyklop-do-roz09", WALK, PLACE2_AT, ROZ09))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")
    t.hotspot("buttonDown", 380, 380, 80, 60)
    t.hotspot("buttonUp", 520, 180, 80, 60)
    t.hotspot("buttonTrubka", 520, 310, 80, 40)

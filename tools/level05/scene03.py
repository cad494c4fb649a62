"""Level 5, scene 3: the crossroads "roz02" with the two heads.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "roz02-krizovatka01" (frame 3). The exits "button1", "button6", "button8" and "button10" lead to
the scene of their number ("vchod", "hrouda", "roz04", "nador" in the walk labels). The heads
"hlavoun1" and "hlavoun2" rest on frame 1, inflate up to "stop" and go down again up to "gotoStart";
each has the tap areas "button1" and "button2"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_03"
RUN = 2
REST = 3
HEAD_FRAMES = 40
HEAD_STOP = 20
HEAD_GOTO_START = HEAD_FRAMES
WALK = 16
CROSSING = (480, 440)
PLACES = {"vchod": (20, 420), "hrouda": (940, 420), "roz04": (700, 590), "nador": (260, 590)}
EXITS = {"button1": ("vchod", 1, (10, 330)), "button6": ("hrouda", 6, (850, 330)),
         "button8": ("roz04", 8, (640, 500)), "button10": ("nador", 10, (200, 500))}
LANTERNS = [(30 + 60 * (i % 15), 40 + 36 * (i // 15)) for i in range(75)]
POLLEN = [("p1_1", 205), ("p1_2", 175), ("p1_3", 200), ("p1_4", 250), ("p2_5", 185), ("p2_6", 32),
          ("p2_7", 183), ("p2_8", 103), ("p2_9", 136), ("p3_10", 55), ("p3_11", 180), ("p3_12", 15),
          ("p3_13", 220), ("p4_14", 250), ("p4_15", 1), ("p4_16", 195), ("p4_17", 50)]
HEADS = {"hlavoun1": (300, 300), "hlavoun2": (660, 300)}


def head(m: Movie, t, name: str, at: tuple[float, float]) -> None:
    """A head: frame 1 at rest, blown up by "stop", down again by "gotoStart"."""
    h = t.clip(name, *at, frames=HEAD_FRAMES, art=False)
    h.label("stop", HEAD_STOP).label("gotoStart", HEAD_GOTO_START).stop(1, HEAD_STOP)
    face = m.symbol(m.unique_id(f"{name}Face"), kind="shape")
    face.circle(0, 0, 40, "#7FB069")
    h.place(None, face, tween=True).key(HEAD_STOP, scaleX=1.8, scaleY=1.8, tween=True) \
        .key(HEAD_GOTO_START, scaleX=1, scaleY=1)
    h.text(name, -30, -8, 60, 16, size=10)
    h.hotspot("button1", -50, -50, 50, 100)
    h.hotspot("button2", 0, -50, 50, 100)


def build(m: Movie) -> None:
    m.title("Level 5, scene 3: the crossroads with the two heads")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("roz02-krizovatka01", REST).stop(REST)
    common.party(m, t, *CROSSING, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 3)
    common.pollen(m, t, POLLEN)
    for name, at in HEADS.items():
        head(m, t, name, at)
    common.swarm(m, t, (480, 380), frames=REST)
    walks = []
    for place, point in PLACES.items():
        walks.append((f"roz02-z-{place}-do-roz02", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"roz02-z-roz02-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

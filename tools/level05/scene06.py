"""Level 5, scene 6: the lump that eats seeds ("hrouda").

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk and rests on
"hrouda-krizovatka" (frame 3). Exits "button2" ("roz01"), "button3" ("roz02"), "button16" ("centrum").

The lump "hrouda" stands at (397, 20), the offset the scene adds to its eyes' positions when they look
at the finger; its clip (80 frames, stopped on 1) swallows over 20-72. Its children: the eyes "oko1" ...
"oko8" and the mouth "pusa" (200 frames each: an eye closed on 1, opening to 16, idling in a loop below
100, looking over 100-199 with its pupil from one side to the other, a look ended at 200) and the drop
target "button", a clip whose shape is the lump's body (tested by shape).

The feeding clip "pecka" (190 frames, stopped on 1) holds seed 6 lying on the ground ("pecka") and its
tap area "button", and plays seed 6's way into the mouth over 2-105 and a panel seed's over 107-186. The star "artefakt" (120 frames, stopped on 1) leaves the lump by frame 113."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_06"
RUN = 2
REST = 3
LUMP = (397, 20)
LUMP_FRAMES = 80
SWALLOW = (20, 72)
EYE_FRAMES = 200
OPENED = 16
LOOK = (100, 199)
BODY = (130, 300, 320, 300)  # centre x, centre y, width, height inside the lump
EYES = [(40, 230), (80, 190), (120, 175), (160, 175), (200, 190), (240, 230), (70, 262), (200, 262)]
MOUTH = (130, 360)
SEED = (250, 520)
FEED_FRAMES = 190
OWN_SEED = (2, 105)
PANEL_SEED = (107, 186)
STAR_FRAMES = 120
STAR_GONE = 113
WALK = 16
REST_POINT = (220, 470)
PLACES = {"roz01": (20, 430), "roz02": (940, 430), "centrum": (480, 590)}
EXITS = {"button2": ("roz01", 2, (10, 330)), "button3": ("roz02", 3, (850, 330)),
         "button16": ("centrum", 16, (430, 510))}
LANTERNS = [(30 + 82 * (i % 11), 40 + 40 * (i // 11)) for i in range(44)]
POLLEN = [("p1_1", 213), ("p1_2", 213), ("p1_3", 60), ("p1_4", 200), ("p1_5", 85), ("p1_6", 85),
          ("p2_7", 238), ("p2_8", 103), ("p2_9", 2), ("p2_10", 137), ("p3_11", 100), ("p3_12", 65),
          ("p3_13", 10), ("p3_14", 235), ("p3_15", 165), ("p3_16", 180), ("p4_17", 250), ("p4_18", 185),
          ("p4_19", 50)]


def looker(m: Movie, sid: str, fill: str, stop_closed: bool):
    """An eye or the mouth: opening, idling, looking from one side (100) to the other (199)."""
    ball = m.symbol(f"{sid}Ball", kind="shape")
    ball.circle(0, 0, 16, fill)
    pupil = m.symbol(f"{sid}Pupil", kind="shape")
    pupil.circle(0, 0, 6, "#202020")
    s = m.symbol(sid, frames=EYE_FRAMES)
    if stop_closed:
        s.stop(1)
    s.place(None, ball, scaleY=0.1, tween=True).key(OPENED, scaleY=1)
    s.place(None, pupil, scaleY=0.1, tween=True).key(OPENED, scaleY=1).key(LOOK[0], x=-10, tween=True) \
        .key(LOOK[1], x=10).key(EYE_FRAMES, x=0)
    return s


def lump(m: Movie, t) -> None:
    h = t.clip("hrouda", *LUMP, frames=LUMP_FRAMES, art=False)
    h.stop(1)
    cx, cy, w, hh = BODY
    body = m.symbol("lumpBody06", kind="shape")
    body.ellipse(-w / 2, -hh / 2, w, hh, "#8D6E63")
    h.place(None, body, cx, cy, tween=True).key(SWALLOW[0], scaleX=1, scaleY=1, tween=True) \
        .key((SWALLOW[0] + SWALLOW[1]) // 2, scaleX=1.1, scaleY=0.9, tween=True).key(SWALLOW[1], scaleX=1, scaleY=1)
    target = m.symbol("lumpButton06")
    target.ellipse(-w / 2, -hh / 2, w, hh, "#FFFFFF", 0.01)
    h.place("button", target, cx, cy)
    eye = looker(m, "lumpEye06", "#FFFFFF", True)
    for i, (x, y) in enumerate(EYES, start=1):
        h.place(f"oko{i}", eye, x, y)
    mouth = looker(m, "lumpMouth06", "#B71C1C", False)
    h.place("pusa", mouth, *MOUTH, scaleX=1.6)


def feeding(m: Movie, t) -> None:
    p = t.clip("pecka", *SEED, frames=FEED_FRAMES, art=False)
    p.stop(1)
    seed = m.symbol("seed06", kind="shape")
    seed.ellipse(-10, -7, 20, 14, "#7A5C3E")
    lying = p.clip("pecka", 0, 0, art=False)
    lying.place(None, seed)
    p.hotspot("button", -25, -25, 50, 50)
    mouth = (LUMP[0] + MOUTH[0] - SEED[0], LUMP[1] + MOUTH[1] - SEED[1])
    p.place(None, seed, at=OWN_SEED, tween=True).key(OWN_SEED[1], x=mouth[0], y=mouth[1], scaleX=0.3, scaleY=0.3)
    p.place(None, seed, -SEED[0] + 200, -SEED[1] + 40, at=PANEL_SEED, tween=True) \
        .key(PANEL_SEED[1], x=mouth[0], y=mouth[1], scaleX=0.3, scaleY=0.3)


def build(m: Movie) -> None:
    m.title("Level 5, scene 6: the lump that eats seeds")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("hrouda-krizovatka", REST).stop(REST)
    common.party(m, t, *REST_POINT, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN, at=(620, 120))
    lump(m, t)
    feeding(m, t)
    star = t.clip("artefakt", LUMP[0] + BODY[0], LUMP[1] + BODY[1], frames=STAR_FRAMES, art=False)
    star.stop(1)
    starShape = m.symbol("star06", kind="shape")
    starShape.polygon([(0, -20), (6, -6), (20, -6), (9, 4), (13, 18), (0, 9), (-13, 18), (-9, 4), (-20, -6),
                       (-6, -6)], "#FFF6B0")
    star.place(None, starShape, tween=True).key(STAR_GONE, y=-300, scaleX=2, scaleY=2)
    common.swarm(m, t, (220, 380))
    walks = [(f"hrouda-z-{place}-do-hrouda", WALK, point, REST_POINT) for place, point in PLACES.items()]
    walks += [(f"hrouda-z-hrouda-do-{place}", WALK, REST_POINT, point) for place, point in PLACES.items()]
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

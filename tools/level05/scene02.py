"""Level 5, scene 2: the first crossroads ("roz01"), where eight cows graze.

The main timeline waits on "run" (frame 2) while the walk clip plays and rests on
"roz01-krizovatka01" (frame 3), the only frame that shows the lantern bearer's swarm "pylLampion".
Four exits lead to "vchod" (scene 1, button1), "bulva" (4, button4), "hrouda" (6, button6) and
"roz03" (7, button7); the walk clip "run" holds the four arrivals and the four departures. 81
lanterns hang along the top, four signs stand at the bottom and the pollen "pyl" drifts.

The cows, "krava1" ... "krava8", each with its own timeline:
- 1 and 2 graze in a loop (frames 1 to "gotoStart", checkpoints "check1" ... "check6") and plant
  ("sazeni01" ... "sazeni01end", the dropping at "prdSound"). Their nine lantern holders "l1" ...
  "l9" grow a lantern up to frame 10; the lantern inside a holder has the holder's name. The cow's
  lantern driver measures each lantern by its own x and y, so the cow clip and its holders stand at
  the origin and the lanterns at their places on the stage: holder space is scene space.
- 3, 5, 6 and 7 eat (frame 1 to "stop") and go back to frame 1 ("gotoStart").
- 4 is the pair running at each other ("rozbehne", "gotoStart"), with two touch targets "button1"
  and "button2".
- 8 sleeps in a loop ("smotaSound", a window from "buttonCheckOn" to "buttonCheckOff", "gotoStart")
  and, shaken awake, falls ("Krava-spac" ... "end")."""

from scenemovie import crossroads
from scenemovie.movie import Movie, Timeline

from level05 import common

STEM = "5_02"
REST = "roz01-krizovatka01"
WALK = 16
VCHOD = (0, 320)
BULVA = (660, 150)
HROUDA = (300, 150)
ROZ03 = (960, 320)
PARTY = crossroads.PARTY
# Three rows of 27 lanterns along the top.
LANTERNS = [(18 + 34.6 * (i % 27), 30 + 35 * (i // 27)) for i in range(81)]
POLLEN = [("p1_1", 200), ("p1_2", 49), ("p1_3", 175), ("p1_4", 74), ("p2_5", 224), ("p2_6", 126),
          ("p2_7", 185), ("p2_8", 227), ("p2_9", 2), ("p2_10", 103), ("p3_11", 180), ("p3_12", 54),
          ("p3_13", 15), ("p4_14", 125), ("p4_15", 248)]

# The planting cows: body centre on the stage, the row of their nine lanterns.
PLANTING = {1: (200, 250), 2: (760, 250)}
LANTERN_ROW_DX = 20
LANTERN_ROW_DY = 75
CHECKS = [5, 10, 15, 20, 25, 30]
GRAZE_END = 36
SAZENI = 37
PRD = 53
SAZENI_END = 62
HOLDER_FRAMES = 12
HOLDER_LIT = 10
# The eating cows: their place.
EATING = {3: (300, 400), 5: (660, 400), 6: (150, 480), 7: (810, 480)}
EAT_STOP = 15
EAT_END = 30
# The running pair and the sleeping cow.
PAIR = (480, 200)
ROZBEHNE = 8
PAIR_END = 40
SLEEPER = (480, 295)
SMOTA = 6
CHECK_ON = 20
CHECK_OFF = 32
SLEEP_END = 50
SPAC = 51
FALL_END = 80

COW_FILL = "#F5F5F5"
SPOT_FILL = "#3E2723"


def cow_shape(m: Movie, w: float = 110, h: float = 60) -> Timeline:
    sid = f"cowShape{int(w)}x{int(h)}"
    if sid in m.symbols:
        return m.symbols[sid]
    s = m.symbol(sid, kind="shape")
    s.ellipse(-w / 2, -h / 2, w, h, COW_FILL, line={"width": 2, "color": SPOT_FILL})
    s.circle(-w / 5, -h / 8, h / 6, SPOT_FILL)
    s.circle(w / 6, h / 10, h / 7, SPOT_FILL)
    return s


def head_shape(m: Movie) -> Timeline:
    if "cowHead" in m.symbols:
        return m.symbols["cowHead"]
    s = m.symbol("cowHead", kind="shape")
    s.ellipse(-16, -12, 32, 24, COW_FILL, line={"width": 2, "color": SPOT_FILL})
    return s


def planting_cow(m: Movie, t: Timeline, n: int) -> None:
    cx, cy = PLANTING[n]
    cow = t.clip(f"krava{n}", 0, 0, frames=SAZENI_END, art=False)
    cow.labels({f"check{i}": f for i, f in enumerate(CHECKS, start=1)})
    cow.label("gotoStart", GRAZE_END)
    cow.walk("sazeni01", SAZENI, SAZENI_END)
    cow.label("prdSound", PRD)
    cow.text(f"krava{n}", cx - 40, cy - 50, 80, 14, size=10)
    cow.place(None, cow_shape(m), cx, cy)
    # The head dips to graze twice a loop, and lowers the lantern seed while planting.
    head = cow.place(None, head_shape(m), cx + 60, cy - 10, at=(1, GRAZE_END), tween=True)
    head.key(GRAZE_END // 2, y=cy + 10, tween=True).key(GRAZE_END, y=cy - 10)
    cow.place(None, head_shape(m), cx + 60, cy - 10, at=(SAZENI, SAZENI_END), tween=True) \
        .key(PRD, x=cx - 60, y=cy + 30, tween=True).key(SAZENI_END, x=cx + 60, y=cy - 10)
    dropping = m.symbol(m.unique_id("dropping"), kind="shape").circle(0, 0, 6, "#6D4C41")
    cow.place(None, dropping, cx - 50, cy + 25, at=(PRD, SAZENI_END))
    lantern = m.symbols["lantern05"]
    for i in range(1, 10):
        holder = m.symbol(m.unique_id(f"krava{n}.holder{i}"), frames=HOLDER_FRAMES)
        x = cx - 4 * LANTERN_ROW_DX + (i - 1) * LANTERN_ROW_DX
        holder.place(f"l{i}", lantern, x, cy + LANTERN_ROW_DY, alpha=0, tween=True).key(HOLDER_LIT, alpha=1)
        cow.place(f"l{i}", holder)
    cow.hotspot("button", cx - 60, cy - 35, 120, 70)


def eating_cow(m: Movie, t: Timeline, n: int) -> None:
    x, y = EATING[n]
    cow = t.clip(f"krava{n}", x, y, frames=EAT_END, art=False)
    cow.label("stop", EAT_STOP).label("gotoStart", EAT_END)
    cow.text(f"krava{n}", -40, -50, 80, 14, size=10)
    cow.place(None, cow_shape(m, 100, 55))
    cow.place(None, head_shape(m), 55, -10, tween=True).key(EAT_STOP, y=20, tween=True).key(EAT_END, y=-10)
    cow.hotspot("button", -55, -32, 110, 64)


def running_pair(m: Movie, t: Timeline) -> None:
    pair = t.clip("krava4", *PAIR, frames=PAIR_END, art=False)
    pair.label("rozbehne", ROZBEHNE).label("gotoStart", PAIR_END)
    pair.text("krava4", -40, -55, 80, 14, size=10)
    meet = (PAIR_END + ROZBEHNE) // 2
    for side in (-1, 1):
        pair.place(None, cow_shape(m, 90, 50), side * 90, 0, tween=True).key(ROZBEHNE, x=side * 100, tween=True) \
            .key(meet, x=side * 45, tween=True).key(PAIR_END, x=side * 90)
    pair.hotspot("button1", -135, -28, 90, 56)
    pair.hotspot("button2", 45, -28, 90, 56)


def sleeping_cow(m: Movie, t: Timeline) -> None:
    cow = t.clip("krava8", *SLEEPER, frames=FALL_END, art=False)
    cow.label("smotaSound", SMOTA).label("buttonCheckOn", CHECK_ON).label("buttonCheckOff", CHECK_OFF)
    # The fall's closing label is "end".
    cow.label("gotoStart", SLEEP_END).label("Krava-spac", SPAC).label("end", FALL_END)
    cow.text("krava8", -40, -45, 80, 14, size=10)
    cow.place(None, cow_shape(m, 110, 50), at=(1, SLEEP_END), tween=True) \
        .key(CHECK_ON, scaleY=1.15, tween=True).key(SLEEP_END, scaleY=1)
    cow.place(None, cow_shape(m, 110, 50), at=(SPAC, FALL_END), tween=True) \
        .key((SPAC + FALL_END) // 2, rotation=90, y=15, tween=True).key(FALL_END, rotation=0, y=0)
    # The window of the loop, shown as a faint mark while it is open.
    window = m.symbol("sleepWindow", kind="shape").rect(-50, -35, 100, 6, "#FFEB3B")
    cow.place(None, window, at=(CHECK_ON, CHECK_OFF))
    cow.hotspot("button", -55, -27, 110, 54)


def build(m: Movie) -> None:
    m.title("Level 5, scene 2: the first crossroads with the cows")
    t = crossroads.rest(m, REST, crossroads.REST_FRAME)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN, at=(380, 160))
    for n in PLANTING:
        planting_cow(m, t, n)
    for n in EATING:
        eating_cow(m, t, n)
    running_pair(m, t)
    sleeping_cow(m, t)
    common.swarm(m, t, (PARTY[0], PARTY[1] - 90), frames=crossroads.REST_FRAME)
    common.run_clip(m, t, [
        ("Roz01-z-vchod-do-roz01", WALK, VCHOD, PARTY),
        ("Roz01-z-bulva-do-roz01", WALK, BULVA, PARTY),
        ("Roz01-z-hrouda-do-roz01", WALK, HROUDA, PARTY),
        ("Roz01-z-roz03-do-roz01", WALK, ROZ03, PARTY),
        ("Roz01-z-roz01-do-vchod", WALK, PARTY, VCHOD),
        ("Roz01-z-roz01-do-bulva", WALK, PARTY, BULVA),
        ("Roz01-z-roz01-do-hrouda", WALK, PARTY, HROUDA),
        ("Roz01-z-roz01-do-roz03", WALK, PARTY, ROZ03),
    ])
    t.exit("button1", 0, 250, 70, 130, to="1")
    t.exit("button4", 620, 120, 110, 45, to="4")
    t.exit("button6", 240, 120, 110, 45, to="6")
    t.exit("button7", 890, 250, 70, 130, to="7")

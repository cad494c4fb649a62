"""Level 5, scene 4: the circus clearing "bulva".

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "bulva-krizovatka" (frame 3). The cannon shot follows: the hit "bulva-strela-gong" with its sound
cues and the circus show "cirkus" (on the scene frames of the hit only; its own frames 1 ... SHOW
carry the show's cues, the seed "peckaKlip" among them), then the miss "bulva-strela-mimo". The exits
"button2" and "button5" lead to "roz01" (scene 2) and "slepa" (scene 5).

The acts: the gong (rest on frame 1, "stop2", "stop3", "stop4", back to frame 1 by "gotoStart"), the
seesaw (frames 240 ... 720 its tilt, 480 the rest), the feather "pero" (its spring "pruzina" shows
the bend on frames 35 ... 105), the flier "letec" (the flier with its rotor, its tap area and the way
points "n0" ... "n10" in a container at the origin, so the flier's place is the stage's; "hit" is the
flight area) and the eye "bulva" (frames 1 ... 999 its place, 545 the middle; the jumps "zPrava" and
"zLeva" after them)."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_04"
RUN = 2
REST = 3
WALK = 16
# The shot: the hit and its show, then the miss.
HIT = 4
HIT_TREFIME = 12
HIT_ENABLE_GONG = 24
SHOW_FROM = 30
SHOW = 940
HIT_ODCHAZI = SHOW_FROM + SHOW + 4
HIT_END = HIT_ODCHAZI + 6
MISS = HIT_END + 2
MISS_NETREFIME = MISS + 10
MISS_NETREFIME2 = MISS + 20
MISS_END = MISS + 30
FRAMES = MISS_END + 1
CROSSING = (480, 470)
PLACES = {"roz01": (20, 450), "slepa": (940, 450)}
EXITS = {"button2": ("roz01", 2, (10, 360)), "button5": ("slepa", 5, (850, 360))}
LANTERNS = [(30 + 30 * i, 30 + 14 * (i % 3)) for i in range(30)]
POLLEN = [("p1_1", 85), ("p1_2", 200), ("p1_3", 1), ("p1_4", 85), ("p1_5", 213), ("p1_6", 1),
          ("p1_7", 60), ("p1_8", 60), ("p1_9", 175), ("p2_10", 238), ("p2_11", 103), ("p2_12", 137),
          ("p3_13", 180), ("p3_14", 145), ("p3_15", 235), ("p3_16", 100), ("p3_17", 10), ("p3_18", 65),
          ("p4_19", 150), ("p4_20", 235), ("p4_21", 50), ("p4_22", 185)]

# The gong.
GONG_AT = (860, 200)
GONG_STOPS = {"stop2": 10, "stop3": 20, "stop4": 30}
GONG_GOTO_START = 40
# The seesaw.
SEESAW_AT = (170, 520)
SEESAW_FRAMES = 960
SEESAW_REST = 480
SEESAW_SWING = 240
# The feather.
PERO_AT = (100, 380)
SPRING_FRAMES = 140
# The flier: its way points (the flight ends at n0, n3, n8 or n10) and its flight area.
NODES = [(590, 430), (600, 340), (700, 240), (760, 300), (560, 200), (430, 190), (420, 340),
         (280, 200), (250, 430), (290, 340), (430, 440)]
FLIGHT_AREA = (180, 120, 680, 380)  # x, y, w, h
# The eye: its places 1 ... EYE_PLACES, the middle EYE_MIDDLE, then the jumps.
EYE_AT = (480, 560)
EYE_PLACES = 999
EYE_MIDDLE = 545
EYE_REACH = 400
JUMP = 30
Z_PRAVA = EYE_PLACES + 1
Z_LEVA = Z_PRAVA + JUMP + 1
EYE_FRAMES = Z_LEVA + JUMP
WALK_CYCLE = 12


def gong(m: Movie, t) -> None:
    g = t.clip("gong", *GONG_AT, frames=GONG_GOTO_START, art=False)
    g.labels(GONG_STOPS).label("gotoStart", GONG_GOTO_START).stop(1, *GONG_STOPS.values())
    disc = m.symbol(m.unique_id("gongDisc"), kind="shape")
    disc.circle(0, 0, 40, "#C9A227")
    g.place(None, disc, rotation=0, tween=True).key(GONG_GOTO_START, rotation=360)
    g.text("gong", -20, -8, 60, 16, size=10)
    g.hotspot("button", -45, -45, 90, 90)


def houpacka(m: Movie, t) -> None:
    h = t.clip("houpacka", *SEESAW_AT, frames=SEESAW_FRAMES, art=False)
    h.stop(SEESAW_REST)
    board = m.symbol(m.unique_id("seesawBoard"), kind="shape")
    board.rect(-90, -6, 180, 12, "#6B4226")
    h.place(None, board, rotation=-30, tween=True).key(SEESAW_REST - SEESAW_SWING, rotation=-30, tween=True) \
        .key(SEESAW_REST, rotation=0, tween=True).key(SEESAW_REST + SEESAW_SWING, rotation=30)
    h.hotspot("button", -90, -40, 180, 60)


def pero(m: Movie, t) -> None:
    p = t.clip("pero", *PERO_AT, frames=2, art=False, rotation=43.5)
    p.stop(1)
    spring = p.clip("pruzina", 0, 0, frames=SPRING_FRAMES, w=12, h=111)
    spring.stop(1)
    body = p.clip("teloPohyb", 0, -111, frames=2, w=30, h=50, fill="#E07A5F")
    body.stop(1)
    p.hotspot("button", -30, -160, 60, 170)


def letec(m: Movie, t) -> None:
    area = t.clip("hit", 0, 0, art=False)
    x, y, w, h = FLIGHT_AREA
    area.rect(x, y, w, h, "#FFFFFF", 0.05)
    c = t.clip("letec", 0, 0, frames=2, art=False)
    c.stop(1)
    flier = c.clip("letec", *NODES[3], w=50, h=24, fill="#3D5A80")
    rotor = flier.clip("vrtule", 0, -16, frames=8, w=60, h=4, fill="#293241")
    rotor.stop(1)
    c.hotspot("button", *NODES[3], 60, 40)
    for i, (nx, ny) in enumerate(NODES):
        c.clip(f"n{i}", nx, ny, w=8, h=8, fill="#FF0000")


def bulva(m: Movie, t) -> None:
    b = t.clip("bulva", *EYE_AT, frames=EYE_FRAMES, art=False)
    b.stop(EYE_MIDDLE)
    b.walk("zPrava", Z_PRAVA, Z_PRAVA + JUMP - 1).walk("zLeva", Z_LEVA, Z_LEVA + JUMP - 1)
    b.label("zPravaEnd", Z_PRAVA + JUMP - 1).label("zLevaEnd", Z_LEVA + JUMP - 1)
    b.label("bulvaIn1", Z_PRAVA + JUMP // 2).label("bulvaIn2", Z_LEVA + JUMP // 2)
    pohyb = m.symbol(m.unique_id("eyePohyb"))
    eye = m.symbol(m.unique_id("eyeAlone"))
    eye.circle(0, -30, 30, "#FFFFFF").circle(0, -30, 10, "#000000")
    ball = m.symbol(m.unique_id("eyeOnBall"))
    ball.circle(0, -20, 22, "#D62828").circle(0, -60, 20, "#FFFFFF").circle(0, -60, 7, "#000000")
    pohyb.place("bulva", eye)
    pohyb.place("mic", ball)
    for name in ("vpred", "vzad"):
        cycle = m.symbol(m.unique_id(f"eye{name}"), frames=WALK_CYCLE)
        cycle.rect(-20, -4, 40, 4, "#333333")
        pohyb.place(name, cycle)
    b.place("pohyb", pohyb, -EYE_REACH, 0, at=(1, EYE_FRAMES), tween=True).key(EYE_PLACES, x=EYE_REACH)
    jump = m.symbol(m.unique_id("eyeJump"), kind="shape")
    jump.circle(0, -60, 24, "#FFFFFF")
    b.place(None, jump, at=(Z_PRAVA, EYE_FRAMES))
    mic_in = b.clip("micIn", 69, 0, w=40, h=40, fill="#D62828")
    mic_in.circle(0, -20, 20, "#D62828")
    b.hotspot("hitUse", -70, -100, 140, 110)


def cirkus(m: Movie, t) -> None:
    c = t.clip("cirkus", 480, 250, frames=SHOW, at=(SHOW_FROM, SHOW_FROM + SHOW - 1), w=300, h=160,
               fill="#F4A261")
    c.clip("peckaKlip", 0, 40, w=24, h=24, fill="#90BE6D")


def build(m: Movie) -> None:
    m.title("Level 5, scene 4: the circus clearing")
    t = m.root
    t.frames(FRAMES)
    t.label("run", RUN).stop(RUN)
    t.label("bulva-krizovatka", REST).stop(REST)
    t.walk("bulva-strela-gong", HIT, HIT_END)
    t.label("trefimeSound", HIT_TREFIME).label("enableGong", HIT_ENABLE_GONG)
    t.label("delmistrOdchazi", HIT_ODCHAZI)
    t.walk("bulva-strela-mimo", MISS, MISS_END)
    t.label("netrefimeSound", MISS_NETREFIME).label("netrefimeSound2", MISS_NETREFIME2)
    common.party(m, t, *CROSSING, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 1, y=580)
    common.pollen(m, t, POLLEN)
    gong(m, t)
    houpacka(m, t)
    pero(m, t)
    bulva(m, t)
    cirkus(m, t)
    # The flier above the other acts: it flies over them.
    letec(m, t)
    t.clip("pecka", 640, 520, w=24, h=24, fill="#90BE6D")
    t.hotspot("peckaButton", 615, 495, 50, 50)
    common.swarm(m, t, (480, 420), frames=REST)
    walks = []
    for place, point in PLACES.items():
        walks.append((f"bulva-z-{place}-do-bulva", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"bulva-z-bulva-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

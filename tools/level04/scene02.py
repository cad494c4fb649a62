"""Level 4, house 2: the hen house.

The main timeline holds the house pattern (rest "D02", the walks in and out) and the party's joy
"radost". Everything inside is the clip `slepicarna` (the hen-house entity's movie, centred at
(480, 280)): dark on its frame 1, lit by the sequence to "end" (its cues "rozsviceniSound",
"vejceKlip", "hnizda", "rozutecou", "kureMince", "kureRun"), then its own joy "radost" …
"radostend". Its children carry the frame counts the house's code relies on: the brooding hen
`vejceKlip` 249 (the chick `kureBody` 28, the hen `nadzvednuti` 30), the second hen `nadzvednuti`
24, the coin hen `kureMince` 30 with the coin `mince` 47 and its `body` 27, the flung chicken
`kureHit` 91, the ambient clips `s1` … `s6`, `k1` … `k7` 175. The egg's target `slepiceVejceHit` is
a circle, so a point in a corner of its bounds misses it. The rope is drawn by the code from
(-400, -25) to (350, -25) of the clip; `lanoButton` covers it."""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_02"
PARTY = (480, 540)
RADOST_LENGTH = 30
# The door inside the hen-house clip, and where a walk through it starts or ends on the stage.
DOOR = (-470, -60, 90, 220)
DOOR_POINT = (55, 440)

SLEPICARNA = (480, 280)
# The hen-house clip's timeline.
LIGHTING = {"rozsviceniSound": 3, "vejceKlip": 8, "hnizda": 14, "rozutecou": 20, "kureMince": 26,
            "kureRun": 32}
END = 40
HEN_RADOST = ("radost", 41, 70)
DARK_UNTIL = LIGHTING["hnizda"] - 1

VEJCE_KLIP = (-300, 170)
VEJCE_KLIP_FRAMES = 249
HATCHED = 248
KURE_BODY_FRAMES = 28
VEJCE_NADZVEDNUTI_FRAMES = 30
NADZVEDNUTI = (-120, 190)
NADZVEDNUTI_FRAMES = 24
# The egg's target: a circle around the brooding hen.
VEJCE_HIT = (-300, 150)
VEJCE_HIT_RADIUS = 45
KURE_MINCE = (150, 160)
KURE_MINCE_FRAMES = 30
MINCE_FRAMES = 47
MINCE_ROLL = 150  # how far the coin rolls out to the right
MINCE_BODY_FRAMES = 27
AMBIENT_FRAMES = 175
KURE_HIT_FRAMES = 91
# In the ceiling, below the objectives bar that covers the top of the screen.
KURE_HIT_AT = (0, -190)
ROPE_Y = -25
PARTY_MEMBERS = ["lampion", "houba", "makovice", "pirko", "vetev"]


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def lift(m: Movie, t: Timeline, name: str, x, y, frames: int, fill: str, at=None) -> Timeline:
    """A hen that lifts herself over `frames` frames and sits down again."""
    hen = t.clip(name, x, y, frames=frames, art=False, at=at)
    body = m.symbol(m.unique_id(f"{name}Hen"), kind="shape")
    body.ellipse(-30, -20, 60, 40, fill)
    hen.place(None, body, tween=True).key(frames // 2, y=-25, tween=True).key(frames, y=0)
    hen.text(name, -30, -10, 60, 14, size=9)
    return hen


def brooding_hen(m: Movie, s: Timeline) -> None:
    # The egg's drop target, under the hen so that it takes no taps from her: a circle whose
    # bounds' corners lie outside it.
    hit = s.clip("slepiceVejceHit", *VEJCE_HIT, art=False)
    hit.circle(0, 0, VEJCE_HIT_RADIUS, "#FFFFFF", 0.01)
    v = s.clip("vejceKlip", *VEJCE_KLIP, frames=VEJCE_KLIP_FRAMES, art=False)
    v.stop(1, VEJCE_KLIP_FRAMES)
    v.ellipse(-50, -30, 100, 55, "#F0E0C0")
    egg = m.symbol("vejceEgg", kind="shape")
    egg.ellipse(-12, -16, 24, 32, "#FFFFFF")
    # The egg cracks open over the hatching and is gone when it is done.
    v.place(None, egg, 0, -10, at=(1, HATCHED - 1), tween=True).key(HATCHED - 1, scaleX=1.4, scaleY=0.6)
    chick = v.clip("kureBody", 40, -10, frames=KURE_BODY_FRAMES, art=False)
    chick.stop(1, KURE_BODY_FRAMES)
    chick_shape = m.symbol("kureBodyShape", kind="shape")
    chick_shape.ellipse(-14, -12, 28, 24, "#F7DC6F")
    chick.place(None, chick_shape, tween=True).key(KURE_BODY_FRAMES - 1, y=-120, alpha=0)
    lift(m, v, "nadzvednuti", -30, -40, VEJCE_NADZVEDNUTI_FRAMES, "#C0A080").stop(1)


def coin_hen(m: Movie, s: Timeline) -> None:
    k = s.clip("kureMince", *KURE_MINCE, frames=KURE_MINCE_FRAMES, art=False)
    k.stop(1)
    # The coin lies under the hen; she stands up from frame 5 to frame 30.
    coin = k.clip("mince", 0, 15, frames=MINCE_FRAMES, art=False)
    coin.stop(1, MINCE_FRAMES)
    disc = m.symbol("minceDisc", kind="shape")
    disc.circle(0, 0, 10, "#F1C40F")
    coin.place(None, disc, at=(1, MINCE_FRAMES - 1), tween=True).key(MINCE_FRAMES - 1, x=MINCE_ROLL)
    body = coin.clip("body", MINCE_ROLL, 0, frames=MINCE_BODY_FRAMES, art=False)
    body.stop(1, MINCE_BODY_FRAMES)
    body_disc = m.symbol("minceBodyDisc", kind="shape")
    body_disc.circle(0, 0, 11, "#F4D03F")
    body.place(None, body_disc, tween=True).key(MINCE_BODY_FRAMES - 1, y=-80, alpha=0)
    hen = m.symbol("kureMinceHen", kind="shape")
    hen.ellipse(-40, -25, 80, 50, "#D35400")
    k.place(None, hen, tween=True).key(5, y=-35, tween=True).key(25, y=-35, tween=True).key(
        KURE_MINCE_FRAMES, y=0)
    k.text("kureMince", -40, -50, 80, 14, size=9)
    k.hotspot("button", -40, -45, 80, 50)
    k.hotspot("minceButton1", -25, 8, 50, 26)
    k.hotspot("minceButton2", MINCE_ROLL - 25, -5, 50, 40)


def flung_chicken(m: Movie, s: Timeline) -> None:
    """`kureHit`: flies up from the rope (frames 1-20), waits in the ceiling (21), falls when tapped
    (landing at 42), has joined the party at 50 and ends at 91. It and the chicken on the rope are in
    the lit hen house only, from "kureRun" on."""
    h = s.clip("kureHit", *KURE_HIT_AT, frames=KURE_HIT_FRAMES, art=False, at=(LIGHTING["kureRun"], HEN_RADOST[2]))
    h.stop(1, 21, KURE_HIT_FRAMES)
    shape = m.symbol("kureHitShape", kind="shape")
    shape.ellipse(-16, -12, 32, 24, "#F5B041")
    rope = ROPE_Y - KURE_HIT_AT[1]
    floor = 480
    h.place(None, shape, 0, rope, tween=True).key(20, y=0).key(22, y=0, tween=True).key(
        42, y=floor, tween=True).key(50, y=floor, tween=True).key(KURE_HIT_FRAMES, y=floor, x=-400)


def hen_house(m: Movie, h: House) -> None:
    t = h.t
    s = t.clip("slepicarna", *SLEPICARNA, frames=HEN_RADOST[2], art=False)
    s.stop(1, END)
    s.labels(LIGHTING)
    s.label("end", END)
    s.walk(*HEN_RADOST)
    s.rect(-480, -280, 960, 600, "#B9A37A")
    s.rect(-480, -215, 960, 10, "#5D4037")  # the ceiling beam
    # Dark until the nests light up (under every child, so it takes no taps).
    dark = m.symbol("slepicarnaDark", kind="shape")
    dark.rect(-480, -280, 960, 600, "#1B1B2F", 0.85)
    s.place(None, dark, at=(1, DARK_UNTIL))
    s.clip("button", 0, -120, w=600, h=200, fill="#FFF3B0")
    nests = s.clip("hnizda", 0, 240, art=False)
    for x in (-380, -200, 0, 200, 380):
        nests.ellipse(x - 50, -12, 100, 24, "#8D6E63")
    for i in range(1, 7):
        lift(m, s, f"s{i}", -420 + i * 120, 90, AMBIENT_FRAMES, "#E5E7E9")
    for i in range(1, 8):
        s.clip(f"k{i}", -420 + i * 105, 250, frames=AMBIENT_FRAMES, w=24, h=18, fill="#F9E79F")
    brooding_hen(m, s)
    lift(m, s, "nadzvednuti", *NADZVEDNUTI, NADZVEDNUTI_FRAMES, "#BFA58A").stop(1)
    coin_hen(m, s)
    kure = s.clip("kureLano", 350, ROPE_Y, frames=12, w=30, h=24, fill="#F5B041",
                  at=(LIGHTING["kureRun"], HEN_RADOST[2]))
    kure.stop(1)
    flung_chicken(m, s)
    s.hotspot("lanoButton", -380, -45, 720, 140)
    for i, name in enumerate(PARTY_MEMBERS):
        s.clip(name, -200 + i * 100, 230, w=50, h=50, fill="#8E5572")
    h.door(s, "dvereButton", DOOR[0], DOOR[1])


def build(m: Movie) -> None:
    h = House(m, 2, "Level 4, house 2: the hen house", door=None, door_box=DOOR, party=False)
    t = h.t
    hen_house(m, h)
    # The walks and the joy are drawn on the main timeline, over the hen house; at rest the party
    # stands in the hen-house clip.
    party(m, t, *DOOR_POINT, at=h.prichod, tween=True).key(h.prichod[1], x=PARTY[0], y=PARTY[1])
    party(m, t, *PARTY, at=h.odchod, tween=True).key(h.odchod[1], x=DOOR_POINT[0], y=DOOR_POINT[1])
    first, last = h.animation("radost", RADOST_LENGTH)
    party(m, t, *PARTY, at=(first, last), tween=True).key(first + 10, y=PARTY[1] - 40, tween=True).key(
        last, y=PARTY[1])

"""Level 4, scene 15: house 15, the junk shop.

The main timeline is the house pattern of level04/house.py ("D15" rest, the walks in and out), then the
cork pulled ("D15-veci01" ... "D15-veci01end", the shop's clip started at "vetesnictvi") and the party's
joy ("radost" ... "radostend", its cheer at "radostSound"). The door `dvereButton` has two frames: 1 while
the shop is sealed, 2 once it is open. The cork is `spuntButton`.

The shop `vetesnictvi` is drawn in its own units: placed at (448, 208) and 1 / 0.65919 times larger, so a
finger at stage (x, y) is at ((x - 448) * 0.65919, (y - 208) * 0.65919) inside it. Its clip stands at
frame 1 until the cork is pulled, shows five props at "balon", the safe at "trezor" and the spring at
"end", where it rests. Its children, bottom to top:

- `hit`: the ceiling a released balloon rises to; the balloons test the stage point (x + 448,
  y + 154) of their position (x, y) against it, so it covers stage x 300-640 above stage y 80.
- `slunecnik`, the sunshade: opens from frame 1 to "D15-slunecnik" (40), closes to "stop" (50) and
  opens again to "gotoD15-slunecnik" (60). Its chicken `kure` comes out on the first opening and is
  counted at its frame 32, where its `body` (the chicken taken away, still at 27) is placed.
- `klavir`, the piano: opens through "klavesy" (10) to "stop" (20), closes to "end" (35). The keys
  picture `klavesy` (frame 1 nothing pressed, frame 22 - N key N pressed) from "klavesy" on; the keys
  areas `k1` ... `k20` from "stop" to "end"; the lid `button` throughout.
- `fotak`, the camera: one flash up to "end" (25).
- `trezor`, the safe (one frame): the idol `modla` (taken from frame 2, gone at 25 and 26), the mop
  `mop` (falls to 20), the bucket `kybl` (tips over to 11) and, above the idol, the door `dvere` (opens
  to 13, swung aside) with its wheel `kolo` (turns to 90) and its tap area `button` while closed.
- `pruzina`, the spring at (-40, 125): its head `telo` jumps from frame 13 to 20, its tip at
  (-40, 125 + telo.y) highest (y -75) at 16; "end" at 30.
- `balon` (blue) and `balonO` (orange): a string and the body `telo`, whose frames 2-5 burst it.
- `mura`, the moth at its glide target (-37, -47): flies to "stop1" (30), "stop2" (60), "stop3" (90).
"""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_15"

SHOP_AT = (448, 208)
SHOP_SCALE = 1 / 0.65919
SHOP_FRAMES = 40
SHOP_LABELS = {"balon": 12, "trezor": 24, "end": 40}
VECI_FRAMES = 50
VETESNICTVI_AT = 8
RADOST_FRAMES = 30
RADOST_SOUND_AT = 6
CORK = (200, 90, 70, 70)

# Stage box of the ceiling, in the shop's units.
CEILING_STAGE = (300, 0, 640, 80)

SUNSHADE = (-130, 170)
SUNSHADE_LABELS = {"D15-slunecnik": 40, "stop": 50, "gotoD15-slunecnik": 60}
CHICKEN_FRAMES = 40
CHICKEN_COUNTED = 32
BODY_FRAMES = 30
BODY_GONE = 27

PIANO = (170, 170)
PIANO_LABELS = {"klavesy": 10, "stop": 20, "end": 35}
KEYS = 20
KEY_W = 7

CAMERA = (150, -20)
CAMERA_END = 25

SAFE = (-230, 40)
DOOR_OPEN = 13
WHEEL_UNLOCKED = 90
MOP_FALLEN = 20
BUCKET_OVER = 11
IDOL_FRAMES = 26

SPRING = (-40, 125)
SPRING_END = 30
# The head's height by frame: pressed down, then the jump (frames 13-20), then back.
SPRING_HEAD = [(1, 0), (12, 10), (13, -120), (16, -200), (20, -120), (30, 0)]

BALLOONS = {"balon": ((60, 90), "#1E88E5"), "balonO": ((110, 70), "#FB8C00")}
BURST_FRAMES = 5

MOTH = (-37, -47)
MOTH_STOPS = {"stop1": 30, "stop2": 60, "stop3": 90}
MOTH_PATH = [(1, 0, 0), (30, -70, 30), (60, 60, 50), (90, 0, 0)]


def shop_units(x: float, y: float) -> tuple[float, float]:
    return ((x - SHOP_AT[0]) / SHOP_SCALE, (y - SHOP_AT[1]) / SHOP_SCALE)


def shape(m: Movie, sid: str) -> Timeline:
    return m.symbol(m.unique_id(sid), kind="shape")


def tween_path(p, keys, **fixed) -> None:
    """Keys (frame, y) or (frame, x, y) from the placement's first frame, tweened between."""
    for i, key in enumerate(keys[1:], start=1):
        state = {"y": key[-1]} if len(key) == 2 else {"x": key[1], "y": key[2]}
        state.update(fixed)
        p.key(key[0], tween=i < len(keys) - 1, **state)


def ceiling(shop: Timeline) -> None:
    x0, y0 = shop_units(CEILING_STAGE[0], CEILING_STAGE[1])
    x1, y1 = shop_units(CEILING_STAGE[2], CEILING_STAGE[3])
    hit = shop.clip("hit", art=False)
    hit.rect(x0, y0, x1 - x0, y1 - y0, "#B0BEC5", 0.5)


def sunshade(m: Movie, shop: Timeline) -> None:
    s = shop.clip("slunecnik", *SUNSHADE, frames=SUNSHADE_LABELS["gotoD15-slunecnik"], art=False)
    s.labels(SUNSHADE_LABELS)
    s.rect(-3, -40, 6, 80, "#5D4037")
    canopy = shape(m, "canopy").ellipse(-60, -15, 120, 30, "#E53935")
    c = s.place(None, canopy, 0, -50, scaleX=0.2, tween=True)
    c.key(40, scaleX=1).key(41, tween=True).key(50, scaleX=0.3).key(51, tween=True).key(60, scaleX=1)

    kure = s.clip("kure", 0, 30, frames=CHICKEN_FRAMES, art=False)
    hen = shape(m, "hiddenChicken").ellipse(-15, -12, 30, 24, "#FFF59D")
    kure.place(None, hen, 0, 0, at=(10, CHICKEN_COUNTED - 1), tween=True).key(CHICKEN_COUNTED - 1, x=60)
    body = kure.clip("body", 60, 0, frames=BODY_FRAMES, at=(CHICKEN_COUNTED, CHICKEN_FRAMES), art=False)
    b = body.place(None, hen, 0, 0, at=(1, BODY_GONE - 1), tween=True)
    b.key(BODY_GONE - 1, x=200, y=-60)

    s.hotspot("button", -60, -65, 120, 100, label="slunecnik")


def piano(m: Movie, shop: Timeline) -> None:
    p = shop.clip("klavir", *PIANO, frames=PIANO_LABELS["end"], art=False)
    p.labels(PIANO_LABELS)
    p.rect(-70, -30, 140, 70, "#4E342E")
    lid = shape(m, "lid").rect(-70, -8, 140, 16, "#3E2723")
    tween_path(p.place(None, lid, 0, -30, tween=True), [(1, -30), (20, -60), (21, -60), (35, -30)])
    keys = p.clip("klavesy", 0, 10, frames=KEYS + 1, at=(PIANO_LABELS["klavesy"], PIANO_LABELS["end"]),
                  art=False)
    keys.rect(-KEYS * KEY_W / 2, -8, KEYS * KEY_W, 16, "#FAFAFA")
    keys.stop(1)
    pressed = shape(m, "pressedKey").rect(0, -8, KEY_W, 16, "#90A4AE")
    for n in range(1, KEYS + 1):
        keys.place(None, pressed, -KEYS * KEY_W / 2 + (n - 1) * KEY_W, 0, at=KEYS + 2 - n)
    p.hotspot("button", -70, -45, 140, 30, label="klavir")
    # The keys' areas, without the labels of other hot spots, which would reach over their neighbours.
    area = m.symbol("pianoKeyArea")
    area.rect(0, 0, KEY_W, 16, "#FF6F59", 0.2, line={"width": 1, "color": "#FF6F59"})
    open_frames = (PIANO_LABELS["stop"], PIANO_LABELS["end"])
    for n in range(1, KEYS + 1):
        p.place(f"k{n}", area, -KEYS * KEY_W / 2 + (n - 1) * KEY_W, 2, at=open_frames)


def camera(m: Movie, shop: Timeline) -> None:
    f = shop.clip("fotak", *CAMERA, frames=CAMERA_END, art=False)
    f.label("end", CAMERA_END)
    f.rect(-25, -15, 50, 30, "#212121")
    flash = shape(m, "flash").circle(0, 0, 20, "#FFFDE7")
    f.place(None, flash, 0, -25, at=(5, 15))
    f.hotspot("button", -25, -15, 50, 30, label="fotak")


def safe(m: Movie, shop: Timeline) -> None:
    s = shop.clip("trezor", *SAFE, art=False)
    s.rect(-50, -55, 100, 110, "#546E7A")
    s.rect(-42, -47, 84, 94, "#263238")

    idol = s.clip("modla", 0, 0, frames=IDOL_FRAMES, art=False)
    figure = shape(m, "idol").ellipse(-14, -20, 28, 40, "#FFD54F")
    idol.place(None, figure, 0, 0, at=(1, IDOL_FRAMES - 2), tween=True).key(IDOL_FRAMES - 2, y=-40, alpha=0.2)
    idol.hotspot("button", -18, -24, 36, 48, at=1, label="modla")

    mop = s.clip("mop", -70, 0, frames=MOP_FALLEN, art=False)
    stick = shape(m, "mopStick").rect(-3, -60, 6, 70, "#8D6E63")
    mop.place(None, stick, 0, 50, tween=True).key(MOP_FALLEN, rotation=-80)
    mop.hotspot("button", -12, -10, 24, 70, at=1, label="mop")

    bucket = s.clip("kybl", 75, 40, frames=BUCKET_OVER, art=False)
    pail = shape(m, "pail").rect(-15, -20, 30, 30, "#78909C")
    bucket.place(None, pail, 0, 10, tween=True).key(BUCKET_OVER, rotation=90)
    bucket.hotspot("button", -15, -10, 30, 30, at=1, label="kybl")

    # The door lies above the idol: while it is closed a touch on the idol's place finds the door.
    door = s.clip("dvere", 0, 0, frames=DOOR_OPEN, art=False)
    panel = shape(m, "doorPanel").rect(-42, -47, 84, 94, "#78909C")
    door.place(None, panel, 0, 0, tween=True).key(DOOR_OPEN, x=-40, scaleX=0.1)
    door.hotspot("button", -42, -47, 84, 94, at=1, label="dvere")
    wheel = door.clip("kolo", 20, 0, frames=WHEEL_UNLOCKED, at=1, art=False)
    wheel.circle(0, 0, 14, "#CFD8DC")
    spoke = shape(m, "spoke").rect(-2, -14, 4, 28, "#37474F")
    wheel.place(None, spoke, 0, 0, tween=True).key(WHEEL_UNLOCKED, rotation=720)


def spring(m: Movie, shop: Timeline) -> None:
    s = shop.clip("pruzina", *SPRING, frames=SPRING_END, art=False)
    s.label("end", SPRING_END)
    s.rect(-15, 0, 30, 10, "#616161")
    head = m.symbol(m.unique_id("pruzina.telo"))
    head.rect(-10, -6, 20, 12, "#9E9E9E")
    tween_path(s.place("telo", head, 0, 0, tween=True), SPRING_HEAD)
    s.hotspot("button", -20, 0, 40, 24, label="pruzina")


def balloon(m: Movie, shop: Timeline, name: str, at, colour: str) -> None:
    b = shop.clip(name, *at, art=False)
    b.rect(-1, 18, 2, 60, "#424242")
    body = b.clip("telo", 0, 0, frames=BURST_FRAMES, art=False)
    whole = shape(m, f"{name}Whole").circle(0, 0, 18, colour)
    body.place(None, whole, 0, 0, at=1)
    shred = shape(m, f"{name}Shred").polygon([(-20, -5), (0, -20), (20, -5), (0, 15)], colour)
    body.place(None, shred, 0, 0, at=(2, BURST_FRAMES), scaleX=0.8, scaleY=0.8, tween=True).key(
        BURST_FRAMES, scaleX=0.2, scaleY=0.2, alpha=0.3)


def moth(m: Movie, shop: Timeline) -> None:
    c = shop.clip("mura", *MOTH, frames=MOTH_STOPS["stop3"], art=False)
    c.labels(MOTH_STOPS)
    wings = m.symbol(m.unique_id("mothButton"))
    wings.ellipse(-16, -8, 16, 16, "#8D6E63").ellipse(0, -8, 16, 16, "#8D6E63").rect(-2, -6, 4, 12, "#3E2723")
    p = c.place("button", wings, 0, 0, tween=True)
    tween_path(p, MOTH_PATH)


def build(m: Movie) -> None:
    h = House(m, 15, "Level 4, house 15: the junk shop", door=None)
    t = h.t
    door = h.door(t)
    door.frames(2).stop(1, 2)
    sign = shape(m, "openSign").rect(10, 30, 40, 20, "#66BB6A")
    door.place(None, sign, 0, 0, at=2)

    first, _ = h.animation("D15-veci01", VECI_FRAMES)
    t.label("vetesnictvi", first + VETESNICTVI_AT)
    first, _ = h.animation("radost", RADOST_FRAMES)
    t.label("radostSound", first + RADOST_SOUND_AT)

    shop = t.clip("vetesnictvi", *SHOP_AT, frames=SHOP_FRAMES, art=False, scaleX=SHOP_SCALE,
                  scaleY=SHOP_SCALE)
    shop.labels(SHOP_LABELS).stop(1, SHOP_FRAMES)
    ceiling(shop)
    sunshade(m, shop)
    piano(m, shop)
    camera(m, shop)
    safe(m, shop)
    spring(m, shop)
    for name, (at, colour) in BALLOONS.items():
        balloon(m, shop, name, at, colour)
    moth(m, shop)

    t.hotspot("spuntButton", *CORK, label="spuntButton (cork)")

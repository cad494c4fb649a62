"""Level 4, scene 16: house 16, the scientist's laboratory.

The main timeline is the house pattern of level04/house.py, resting at "D16-rozcesti01" (the
pattern's rest frame under the laboratory's own name, the scene's `restLabel()`), then the
laboratory's animations:

- "D16-odchodB" … "D16-odchodBend": the walk out from anywhere but the rest;
- "D16-oziveni-zoombie" … "gotoOdchod" (stopped): the creature wakes ("oziveniZvuk", "zombieOut",
  "vybiha", "micOutSound2", "smich" on the way);
- "D16-vejce" … "D16-vejceend": the device with the egg (the hatch "kureVyl", the take "kureTake",
  "radostSound");
- "D16-prazdny" … "D16-prazdnyend": the empty device;
- "D16-koule" … "D16-kouleend": the ball ("micOutSound", "k1" … "k4", "micInSound2").

Clips: the scientist's loop `frankUvod` (220 frames: 1-195 loop, reactions from 196 and 209, end
at 219, hidden rest at 220), `frankSachy` (the ball game, 40 frames, looping), the creature
`zombie`, the stand `podstavec` (29 frames, with `button` and the ball `mic`), the egg in the device
`vejce` (36 frames, resting at 36), the drop target `kureTakeButton` (over the device), the chicken
`kure` (30 frames, gone at 27), `kureStani`, `vejceStrepy`, the clocks `ciferniky` (`c1` … `c5`, 20
frames each, a `button` each) and the six helicopters `v1` … `v6` (rest at 1, "buttonStart" in the
air, "buttonEnd" the landing, "gotoStart" down again; a `button` each, which flies with them).
"""

from scenemovie.movie import Movie, Timeline

from level04.house import WALK, House

STEM = "4_16"

REST = "D16-rozcesti01"
UVOD_FRAMES = 220
SACHY_FRAMES = 40
PODSTAVEC_FRAMES = 29
VEJCE_FRAMES = 36
KURE_FRAMES = 30
CLOCK_FRAMES = 20
# The helicopters: take-off up to "buttonStart", a long flight (all six can be in the air at once),
# the landing from "buttonEnd", down at "gotoStart".
HELI = {"buttonStart": 11, "buttonEnd": 300, "gotoStart": 316}
HELI_RISE = 160
# Animations: name, length, cues by offset from its first frame.
# A cue names one frame of the timeline (a label table keeps one frame per name).
ZOMBIE = ("D16-oziveni-zoombie", 60,
          {"oziveniZvuk": 3, "zombieOut": 8, "vybiha": 16, "micOutSound2": 24, "smich": 34})
VEJCE = ("D16-vejce", 80, {"kureVyl": 20, "kureTake": 30, "radostSound": 40})
PRAZDNY = ("D16-prazdny", 30, {})
KOULE = ("D16-koule", 50, {"micOutSound": 3, "k1": 10, "k2": 18, "k3": 26, "k4": 34, "micInSound2": 44})
DEVICE = (380, 250, 120, 120)


def cues(t: Timeline, first: int, offsets: dict) -> None:
    for name, offset in offsets.items():
        t.label(name, first + offset)


def helicopter(m: Movie, t: Timeline, name: str, x: float, y: float) -> None:
    c = t.clip(name, x, y, frames=HELI["gotoStart"], art=False)
    c.labels(HELI).stop(1)
    body = m.symbol(m.unique_id("heliBody"), kind="shape")
    body.rect(-20, -8, 40, 16, "#5D6D7E").rect(-28, -14, 56, 4, "#212F3D")
    c.place(None, body, tween=True).key(HELI["buttonStart"], y=-HELI_RISE).key(
        HELI["buttonEnd"], y=-HELI_RISE, tween=True).key(HELI["gotoStart"], y=0)
    spot = m.symbol(m.unique_id(f"{name}.button"))
    spot.rect(-30, -20, 60, 40, "#FF6F59", 0.35)
    c.place("button", spot, tween=True).key(HELI["buttonStart"], y=-HELI_RISE).key(
        HELI["buttonEnd"], y=-HELI_RISE, tween=True).key(HELI["gotoStart"], y=0)


def build(m: Movie) -> None:
    h = House(m, 16, "Level 4, house 16: the scientist's laboratory", rest_label=REST)
    t = h.t
    t.rect(0, 430, 960, 170, "#566573")

    h.animation("D16-odchodB", WALK)
    name, length, offsets = ZOMBIE
    first = h.free
    last = first + length - 1
    h.frames(last)
    h.free = last + 1
    t.label(name, first).label("gotoOdchod", last).stop(last)
    cues(t, first, offsets)
    for name, length, offsets in (VEJCE, PRAZDNY, KOULE):
        first, _ = h.animation(name, length)
        cues(t, first, offsets)

    # The device and its drop target, the egg in it, the creature, the scientist.
    t.rect(DEVICE[0], DEVICE[1], DEVICE[2], DEVICE[3], "#AEB6BF")
    t.hotspot("kureTakeButton", *DEVICE)
    egg = t.clip("vejce", DEVICE[0] + 60, DEVICE[1] + 70, frames=VEJCE_FRAMES, w=30, h=40, fill="#FDFEFE")
    egg.stop(VEJCE_FRAMES)
    t.clip("zombie", 250, 470, w=160, h=50, fill="#7DCEA0")
    t.clip("frankUvod", 150, 360, frames=UVOD_FRAMES, w=60, h=120, fill="#F0B27A").stop(UVOD_FRAMES)
    t.clip("frankSachy", 200, 360, frames=SACHY_FRAMES, w=140, h=120, fill="#F5CBA7")
    t.clip("kure", DEVICE[0] + 60, DEVICE[1] + 150, frames=KURE_FRAMES, w=40, h=40, fill="#F4D03F")
    t.clip("kureStani", DEVICE[0] + 60, DEVICE[1] + 150, frames=20, w=40, h=40, fill="#F7DC6F")
    t.clip("vejceStrepy", DEVICE[0] + 60, DEVICE[1] + 110, w=40, h=14, fill="#FBFCFC")

    # Buttons of the room.
    t.hotspot("oziveniButton", 560, 440, 80, 60, label="oziveniButton (revive)")
    t.hotspot("kouleButton", 690, 320, 70, 70, label="kouleButton (ball)")
    stand = t.clip("podstavec", 600, 250, frames=PODSTAVEC_FRAMES, art=False)
    stand.rect(-20, 0, 40, 60, "#6E2C00")
    ball = m.symbol("standBall", kind="shape").circle(0, 0, 14, "#E74C3C")
    stand.place("mic", ball, 0, -10, tween=True).key(15, y=-80, tween=True).key(PODSTAVEC_FRAMES, y=-10)
    stand.hotspot("button", -30, -40, 60, 100)

    # The clocks on the wall and the helicopters on the floor.
    clocks = t.clip("ciferniky", 0, 0, art=False)
    for i in range(1, 6):
        c = clocks.clip(f"c{i}", 60 + i * 80, 110, frames=CLOCK_FRAMES, w=56, h=56, fill="#D4AC0D")
        c.hotspot("button", -28, -28, 56, 56)
    for i in range(1, 7):
        helicopter(m, t, f"v{i}", 40 + i * 70, 560)

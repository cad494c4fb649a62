"""Level 4, house 12: the sleepers. A wardrobe (`skrin`) opens and closes with taps and holds the jar:
the jar at rest `b` and the jar that follows the finger `banka`, both at (-19.5, 2.3) in the
wardrobe's space. The wardrobe is drawn 1.54 times its own size, so the jar follows the finger one to
one; dropped on its target (55, -105 in the wardrobe's space) it starts the jar sequence
("D12-odsaniStart" ... "D12-odsaniend", the jar taken at "bodyBanka"), after which the sleeping chicken
`kureSpanek` shows and the room rests at "D12B" with walks of its own ("D12-prichodB", "D12-odchodB").
Before that, a tap on the chicken or the duvet plays a shout that ends in the square.

Wardrobe frames: 1 closed, 2-10 opening (rest at 10), 11-16 closing.
"""

from scenemovie.movie import Movie

from level04.house import REST_POINT, WALK, House

STEM = "4_12"

SKRIN = (286.7, 338.6)
SKRIN_SCALE = 1.54
JAR_REST = (-19.5, 2.3)
JAR_TARGET = (55, -105)
SKRIN_FRAMES = 16
SHOUT_FRAMES = 24
KRIK_RADOST_AT = 12
JAR_FRAMES = 30
BODY_BANKA_AT = 12
TAKE_FRAMES = 24
KURE = (560, 250, 90, 80)
PERINA = (620, 360, 200, 100)
KURE_STANI_FRAMES = 200


def build(m: Movie) -> None:
    h = House(m, 12, "Level 4, house 12: the sleepers")
    t = h.t
    rest_b = h.free
    h.free += 1
    h.frames(rest_b)
    t.label("D12B", rest_b).stop(rest_b)
    h.animation("D12-prichodB", WALK)
    h.animation("D12-odchodB", WALK)
    h.animation("D12-kure-krik", SHOUT_FRAMES)
    first, _ = h.animation("D12-kastan-krik", SHOUT_FRAMES)
    t.label("krikRadost", first + KRIK_RADOST_AT)
    first, _ = h.animation("D12-odsani", JAR_FRAMES)
    t.label("D12-odsaniStart", first).label("bodyBanka", first + BODY_BANKA_AT)
    h.animation("D12-kure-sebrani", TAKE_FRAMES)

    shape = m.symbol("partyStaysB", kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, shape, *REST_POINT, at=rest_b)

    t.clip("kureSpanek", KURE[0] + 45, KURE[1] + 40, frames=20, w=70, h=50, fill="#F4D03F")
    t.hotspot("kureButton", *KURE, label="kureButton (chicken)")
    t.hotspot("perinaButton", *PERINA, label="perinaButton (duvet)")
    t.clip("kureStani", 120, 470, frames=KURE_STANI_FRAMES, w=50, h=50, fill="#F5B041")

    s = t.clip("skrin", *SKRIN, frames=SKRIN_FRAMES, art=False, scaleX=SKRIN_SCALE, scaleY=SKRIN_SCALE)
    s.rect(-60, -90, 120, 160, "#6E2C00", 0.8)
    s.rect(JAR_TARGET[0] - 20, JAR_TARGET[1] - 20, 40, 40, "#ABEBC6", 0.5)
    s.hotspot("openButton", -25, -90, 50, 160, label="openButton")
    s.hotspot("closeButton1", -110, -90, 45, 160, label="close1")
    s.hotspot("closeButton2", 65, -90, 45, 160, label="close2")
    jar = m.symbol("jar")
    jar.rect(-10, -14, 20, 28, "#85C1E9").text("banka", -10, -6, 40, 12, size=7)
    s.place("b", jar, *JAR_REST)
    s.place("banka", jar, *JAR_REST)

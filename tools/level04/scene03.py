"""Level 4, scene 3: house 3, the shaman's hut.

The main timeline rests on "D03" (frame 2) and carries the walks in and out of the door and the
shaman's animations: three stages of his startle ("D03-saman01A", "...01B", "...01C", with the
shout "leknuti" and his jumps "vyskok1" ... "vyskok5"), his story ("D03-saman02", the story's
sound at "D03-saman02vypravi", the chant at "zarikavani") and the exchange of the coin for the egg
("D03-penizek", the hanging egg taken down at "vejceVisiOut").

Thirteen objects hang from the roof in a row at the height the finger sweeps through, with the
hanging egg "vejceVisi" and, in its place after the exchange, the coin "penizekVisi": each is drawn
hanging from its registration point, so a rotation swings it. The offered egg "vejce" plays its own
40 frames when taken (the scene stops it at frame 36). The shaman's hot spot "samanButton" is large
and sits below the bar, so the coin icon, held 55 left of the finger, meets it when the finger is on
the shaman."""

from scenemovie.movie import Movie, Timeline

STEM = "4_03"
REST = 2
WALKS = [("D03-prichod", 10, 30), ("D03-odchod", 40, 60)]
# Name, first and last frame of each animation of the shaman; the last carries the closing label.
ANIMATIONS = [("D03-saman01A", 70, 100), ("D03-saman01B", 110, 140), ("D03-saman01C", 150, 190),
              ("D03-saman02", 200, 260), ("D03-penizek", 270, 330)]
CUES = {"vyskok1": 80, "vyskok2": 90, "vyskok3": 120, "vyskok4": 130, "leknuti": 160, "vyskok5": 175,
        "D03-saman02vypravi": 210, "zarikavani": 230, "vejceVisiOut": 300}
FRAMES = 330
SHAMAN = (600, 330)
SHAMAN_BOX = (220, 300)
HANGING = ["list01", "list02", "list03", "ulita", "vetev01", "vetev02", "pupen", "orech", "ringle",
           "hruska", "kastan", "houba", "kaktus"]
# The row of hanging things: from x 60 every 60 units, hanging from y 40 down to about y 160.
ROW_X, ROW_STEP, ROW_Y = 60, 60, 40
EGG_FRAMES = 40


def hanging(t: Timeline, name: str, x: float, length: float, fill: str) -> Timeline:
    """A thing hanging on a cord from its registration point (x, ROW_Y)."""
    c = t.clip(name, x, ROW_Y, art=False)
    c.rect(-1, 0, 2, length, "#5D4037")
    c.ellipse(-18, length, 36, 40, fill)
    c.text(name, -24, length + 10, 60, 14, size=9)
    return c


def build(m: Movie) -> None:
    m.title("Level 4, house 3: the shaman")
    t = m.root
    t.frames(FRAMES)
    t.label("D03", REST).stop(REST)
    t.rect(0, 420, 960, 180, "#8D6E63")
    for name, first, last in WALKS:
        t.walk(name, first, last)
    t.stop(WALKS[-1][2])
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last)
    t.labels(CUES)

    shaman = m.symbol("shaman", kind="shape")
    shaman.ellipse(-70, -120, 140, 240, "#4E342E")
    t.place(None, shaman, *SHAMAN)
    # He jumps in his startle and sways in his story and the exchange.
    for name, first, last in ANIMATIONS:
        t.place(None, shaman, *SHAMAN, at=(first, last), tween=True).key(
            (first + last) // 2, y=SHAMAN[1] - 40, tween=True).key(last, y=SHAMAN[1])

    t.hotspot("dvereButton", 20, 200, 120, 260)
    t.hotspot("samanButton", SHAMAN[0] - SHAMAN_BOX[0] / 2, SHAMAN[1] - SHAMAN_BOX[1] / 2, *SHAMAN_BOX)
    egg = t.clip("vejce", SHAMAN[0] + 150, 360, frames=EGG_FRAMES, art=False)
    egg.place(None, m.symbol("eggShape", kind="shape").ellipse(-16, -22, 32, 44, "#FFF8E1").ellipse(
        -16, -22, 32, 44, line={"width": 1, "color": "#5D4037"}), tween=True).key(EGG_FRAMES, y=-300)

    x = ROW_X
    for i, name in enumerate(HANGING):
        hanging(t, name, x, 70 + (i % 3) * 20, "#7CB342" if i % 2 else "#AED581")
        x += ROW_STEP
    hanging(t, "vejceVisi", x, 90, "#FFF8E1")
    hanging(t, "penizekVisi", x, 90, "#FFD54F")

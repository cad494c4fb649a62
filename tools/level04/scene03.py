"""Level 4, scene 3: house 3, the shaman's hut.

The main timeline is the house pattern of level04/house.py, followed by the shaman's animations:
three stages of his startle ("D03-saman01A", "...01B", "...01C", with the shout "leknuti" and his
jumps "vyskok1" ... "vyskok5"), his story ("D03-saman02", the story's
sound at "D03-saman02vypravi", the chant at "zarikavani") and the exchange of the coin for the egg
("D03-penizek", the hanging egg taken down at "vejceVisiOut").

Thirteen objects hang from the roof in a row at the height the finger sweeps through, with the
hanging egg "vejceVisi" and, in its place after the exchange, the coin "penizekVisi": each is drawn
hanging from its registration point, so a rotation swings it. The offered egg "vejce" plays its own
40 frames when taken (the scene stops it at frame 36). The shaman's hot spot "samanButton" is large
and sits below the bar, so the coin icon, held 55 left of the finger, meets it when the finger is on
the shaman."""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_03"
# The shaman's animations after the house's walks: name and length; their cues, by offset from the
# animation's first frame.
ANIMATIONS = [("D03-saman01A", 30), ("D03-saman01B", 30), ("D03-saman01C", 40), ("D03-saman02", 60),
              ("D03-penizek", 60)]
CUES = {"D03-saman01A": {"vyskok1": 10, "vyskok2": 20}, "D03-saman01B": {"vyskok3": 10, "vyskok4": 20},
        "D03-saman01C": {"leknuti": 10, "vyskok5": 25},
        "D03-saman02": {"D03-saman02vypravi": 10, "zarikavani": 30}, "D03-penizek": {"vejceVisiOut": 30}}
SHAMAN = (600, 330)
SHAMAN_BOX = (220, 300)
HANGING = ["list01", "list02", "list03", "ulita", "vetev01", "vetev02", "pupen", "orech", "ringle",
           "hruska", "kastan", "houba", "kaktus"]
# The row of hanging things: from x 60 every 56 units, hanging from y 70 down to about y 200.
ROW_X, ROW_STEP, ROW_Y = 60, 56, 70
EGG_FRAMES = 40


def hanging(t: Timeline, name: str, x: float, length: float, fill: str) -> Timeline:
    """A thing hanging on a cord from its registration point (x, ROW_Y)."""
    c = t.clip(name, x, ROW_Y, art=False)
    c.rect(-1, 0, 2, length, "#5D4037")
    c.ellipse(-18, length, 36, 40, fill)
    c.text(name, -18, length + 10, 36, 14, size=8)
    return c


def build(m: Movie) -> None:
    h = House(m, 3, "Level 4, house 3: the shaman")
    t = h.t
    t.rect(0, 420, 960, 180, "#8D6E63")
    shaman = m.symbol("shaman", kind="shape")
    shaman.ellipse(-70, -120, 140, 240, "#4E342E")
    t.place(None, shaman, *SHAMAN, at=(h.rest, h.free - 1))
    for name, length in ANIMATIONS:
        # Each animation ends on its closing label; the scene sends the shaman back to "D03" there.
        first, last = h.animation(name, length, stop_end=False)
        for cue, offset in CUES[name].items():
            t.label(cue, first + offset)
        # He jumps in his startle and sways in his story and the exchange.
        t.place(None, shaman, *SHAMAN, at=(first, last), tween=True).key(
            (first + last) // 2, y=SHAMAN[1] - 40, tween=True).key(last, y=SHAMAN[1])

    t.hotspot("samanButton", SHAMAN[0] - SHAMAN_BOX[0] / 2, SHAMAN[1] - SHAMAN_BOX[1] / 2, *SHAMAN_BOX)
    egg = t.clip("vejce", SHAMAN[0] + 150, 360, frames=EGG_FRAMES, art=False)
    shape = m.symbol("eggShape", kind="shape").ellipse(-16, -22, 32, 44, "#FFF8E1")
    egg.place(None, shape, tween=True).key(EGG_FRAMES, y=-300)

    x = ROW_X
    for i, name in enumerate(HANGING):
        hanging(t, name, x, 70 + (i % 3) * 20, "#7CB342" if i % 2 else "#AED581")
        x += ROW_STEP
    hanging(t, "vejceVisi", x, 90, "#FFF8E1")
    hanging(t, "penizekVisi", x, 90, "#FFD54F")

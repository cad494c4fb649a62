"""Level 4, scene 17: house 17, the jack-in-the-box.

The main timeline is the house pattern of level04/house.py ("D17" rest, the walks in and out), then
the party's joy "radost" … "radostend" with the cheer "radostSound".

The box `krabice` rests on its frame 1 and holds its tap target `button` on every frame. Each tap
plays the next of sixteen figures: figure k jumps out at "sk", goes back at "vracik" and rests at
"stopk" (figure 16 ends at "gotoStart"); figure k's run starts on the frame after the rest of figure
k - 1. Figures 3, 7, 11 and 15 are the chicken `krabiceKure` (105 frames of its own, its body
`vyskok` tappable from its frame 52 to 100); figure 14 brings the bubble `krabiceBublina` (105 frames,
`vyskok` → `b` → `telo`, the body whose own 10 frames are the popping). Those five runs are long
enough for the chicken's and the bubble's frames 52 to 100; the others are short.
"""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_17"

BOX = (300, 380)
FIGURES = 16
CHICKENS = (3, 7, 11, 15)
BUBBLE = 14
SHORT_RUN = 12
LONG_RUN = 110
# Inside a run: the figure out on its second frame, back in 3 frames before the rest.
OUT_AT = 1
BACK_BEFORE_REST = 3
PROP_FRAMES = 105
JOY = 30
JOY_CHEER = 10


def runs() -> list[tuple[int, int, int]]:
    """(figure, first, last) of each figure's run; frame 1 is the box's start."""
    out, first = [], 2
    for k in range(1, FIGURES + 1):
        length = LONG_RUN if k in CHICKENS or k == BUBBLE else SHORT_RUN
        out.append((k, first, first + length - 1))
        first += length
    return out


def chicken(m: Movie) -> Timeline:
    s = m.symbol("boxChicken", frames=PROP_FRAMES)
    body = m.symbol("boxChicken.vyskok", frames=10)
    body.rect(-25, -30, 50, 50, "#F4D03F").text("kure", -20, -20, 40, 14, size=10)
    s.place("vyskok", body, 0, 0, tween=True).key(20, y=-90).key(90, y=-90, tween=True).key(PROP_FRAMES, y=0)
    return s


def bubble(m: Movie) -> Timeline:
    s = m.symbol("boxBubble", frames=PROP_FRAMES)
    telo = m.symbol("boxBubble.telo", frames=10)
    telo.circle(0, 0, 30, "#AED6F1", 0.7).stop(10)
    b = m.symbol("boxBubble.b")
    b.place("telo", telo)
    vyskok = m.symbol("boxBubble.vyskok")
    vyskok.place("b", b)
    s.place("vyskok", vyskok, 0, 0, tween=True).key(20, y=-140).key(PROP_FRAMES, y=-140)
    return s


def build(m: Movie) -> None:
    h = House(m, 17, "Level 4, house 17: the jack-in-the-box")
    t = h.t
    t.rect(0, 430, 960, 170, "#7E5109")
    first, _ = h.animation("radost", JOY)
    t.label("radostSound", first + JOY_CHEER)

    all_runs = runs()
    total = all_runs[-1][2]
    box = t.clip("krabice", *BOX, frames=total, art=False)
    box.rect(-50, -40, 100, 80, "#A04000").stop(1)
    figure = m.symbol("boxFigure", kind="shape").rect(-15, -40, 30, 40, "#8E44AD")
    kure, bub = chicken(m), bubble(m)
    for k, first, last in all_runs:
        box.label(f"s{k}", first + OUT_AT)
        box.label(f"vraci{k}", last - BACK_BEFORE_REST)
        if k < FIGURES:
            box.label(f"stop{k}", last).stop(last)
        else:
            box.label("gotoStart", last)
        if k in CHICKENS:
            box.place("krabiceKure", kure, 0, -40, at=(first, first + PROP_FRAMES - 1))
        elif k == BUBBLE:
            box.place("krabiceBublina", bub, 0, -40, at=(first, first + PROP_FRAMES - 1))
        else:
            box.place(None, figure, 0, -40, at=(first, last), tween=True).key(first + 4, y=-100).key(
                last - BACK_BEFORE_REST, y=-100, tween=True).key(last, y=-40)
    box.hotspot("button", -50, -40, 100, 80)

"""Level 5, scene 40: underwater maze, the water insects' dead end below 37 (tools/level05/maze.py).

The submarine rests with its mouth where the released eye glides back to (420, 320). Six small insects
"plostice1" ... "plostice6" (18 frames: rest 1, flinch from 2, hold 4, on from 5, end 18) and the big one
"plosticeVelka" (42 frames: rest 1, flinch 2-4, hold 5, on from 6, end 42) with its hover targets
"button" and "button2" (hidden until the game takes it, then on top) and the legs "nohy" holding the water
artefact "artefakt". The eye the puzzle drags, "oko2", and the finale's marker "plosticePoint", which the
arm follows while it holds the insect: from the insect (where the caught eye glides, 410 430) up and back
to the mouth. The finale, after the maze's frame 2 ("maze40", "start"):

    3 vod14-finale   6 zvednemeSound   10 ponorkaOut   14 artefaktSound   18 ponorkaAnimEnd
    22 stop (the artefact "artefaktButton" lies there from 14)   26 spadneSound   32 vod14-finaleend

"ponorkaAnim", the finale's submarine from "ponorkaOut" on, rocks over 100 frames; the game settles it on
its nearer end at "ponorkaAnimEnd".
"""

from scenemovie.movie import Movie

from level05 import maze

POSE = (560, 308)
ANCHOR = (710, 90)
MOUTH_AT_REST = maze.mouth_point(POSE, 2)  # (420, 320): where a missed eye glides back
CAUGHT = (410, 430)
SMALL_FRAMES = 18
BIG_FRAMES = 42
INSECTS = [(150, 430), (250, 530), (600, 530), (730, 460), (850, 370), (120, 250)]
BIG = (410, 470)
LIFTED = (440, 330)
ANIM_FRAMES = 100

LABELS = {
    "start": 2,
    "vod14-finale": 3,
    "zvednemeSound": 6,
    "ponorkaOut": 10,
    "artefaktSound": 14,
    "ponorkaAnimEnd": 18,
    "stop": 22,
    "spadneSound": 26,
    "vod14-finaleend": 32,
}
INSECT_FILL = "#4F772D"
ARTEFACT_FILL = "#48CAE4"


def _small_insect(m: Movie, t, n: int, x: float, y: float) -> None:
    bug = t.clip(f"plostice{n}", x, y, frames=SMALL_FRAMES, art=False)
    art = _insect_art(m, "smallInsect", 22, 12)
    bug.place(None, art, tween=True).key(4, y=-8, scaleY=0.7, tween=True).key(SMALL_FRAMES, y=0, scaleY=1)
    bug.hotspot("button", -30, -20, 60, 40, label=" ")


def _insect_art(m: Movie, sid: str, w: float, h: float) -> str:
    if sid not in m.symbols:
        s = m.symbol(sid, kind="shape")
        s.ellipse(-w, -h, 2 * w, 2 * h, INSECT_FILL)
        for k in (-1, 0, 1):
            s.rect(k * w * 0.6 - 1, h * 0.6, 2, h, "#2D4A1A")
    return sid


def _big_insect(m: Movie, t) -> None:
    big = t.clip("plosticeVelka", *BIG, frames=BIG_FRAMES, art=False)
    big.place(None, _insect_art(m, "bigInsect", 70, 30), tween=True) \
        .key(5, y=-10, rotation=-6, tween=True).key(BIG_FRAMES, y=0, rotation=0)
    nohy = big.clip("nohy", 0, 28, art=False)
    nohy.rect(-40, -4, 80, 8, "#2D4A1A")
    artefakt = nohy.clip("artefakt", 0, 8, art=False)
    artefakt.polygon([(0, -12), (12, 0), (0, 12), (-12, 0)], ARTEFACT_FILL)
    big.hotspot("button", -75, -35, 150, 80, label="plosticeVelka")
    big.hotspot("button2", -75, -35, 150, 80, label="plosticeVelka", visible=False)


def _finale(m: Movie, t) -> None:
    first, stop, last = LABELS["vod14-finale"], LABELS["stop"], LABELS["vod14-finaleend"]
    out = LABELS["ponorkaOut"]
    # The lifted insect, where the game hides its own.
    t.place("finaleInsect", _insect_art(m, "bigInsect", 70, 30), *BIG, at=(first, last), tween=True) \
        .key(stop, x=LIFTED[0], y=LIFTED[1] + 40, tween=True) \
        .key(last, x=BIG[0], y=BIG[1])
    # The finale's submarine, rocking.
    anim = t.clip("ponorkaAnim", *POSE, frames=ANIM_FRAMES, at=(out, last), art=False)
    hull = m.symbol("finaleHull", kind="shape")
    hull.ellipse(-110, -51, 220, 90, "#E0A458").rect(-40, -81, 80, 34, "#C2853D")
    anim.place(None, hull, rotation=-4, tween=True).key(ANIM_FRAMES // 2, rotation=4, tween=True) \
        .key(ANIM_FRAMES, rotation=-4)
    # The artefact fallen from the legs: the tap target while the finale waits.
    button = t.clip("artefaktButton", LIFTED[0], LIFTED[1] + 110, at=(LABELS["artefaktSound"], stop),
                    art=False)
    button.polygon([(0, -22), (22, 0), (0, 22), (-22, 0)], ARTEFACT_FILL)
    button.text("artefakt", -24, 24, 60, 14, size=10)


def build(m: Movie) -> None:
    t = maze.build(m, 40, 8, mouth_offset=2, pose=POSE, anchor=ANCHOR)
    t.frames(LABELS["vod14-finaleend"])
    t.labels(LABELS)
    for n, (x, y) in enumerate(INSECTS, start=1):
        _small_insect(m, t, n, x, y)
    _big_insect(m, t)
    _finale(m, t)
    # The eye the puzzle drags (kept at the arm's end), above the insects.
    oko2 = t.clip("oko2", *MOUTH_AT_REST, art=False)
    oko2.circle(0, 0, 16, "#F6F5AE").circle(4, 0, 6, "#1B1B1B")
    # The finale's marker: at the mouth at rest, at the caught insect when the finale starts, up with it,
    # and back to the mouth at the end.
    first, stop, last = LABELS["vod14-finale"], LABELS["stop"], LABELS["vod14-finaleend"]
    t.place("plosticePoint", m.symbol("plosticePoint"), *MOUTH_AT_REST) \
        .key(first, x=CAUGHT[0], y=CAUGHT[1], tween=True) \
        .key(stop, x=LIFTED[0], y=LIFTED[1], tween=True) \
        .key(last - 1, x=MOUTH_AT_REST[0], y=MOUTH_AT_REST[1])

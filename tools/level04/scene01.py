"""Level 4, house 1: the chickens' home, with the level's introduction on the main timeline.

The first visit plays the introduction from frame 2: its story cues "u2" ... "u7", then "skipTo"
(where a skip and the technician land; the empty chicken places flash), "kureEnter" (the chicken
counter appears) and "gotoD01", which sends the scene to its resting frame "D01". The walks to and
from the square, the level's closing sequence "D01-final01" (its cue "finalMusic") and the square's
closing arrival "D01-zlo01" (its cue "zlounVnutri") follow. The fourteen chicken places
`soukoli.kure01` ... `kure14` each hold the chicken clip `kure`, animated over 210 frames."""

from scenemovie.movie import Movie, Timeline

from level04.house import REST_POINT, House

STEM = "4_01"

INTRO_CUES = {"u2": 12, "u3": 24, "u4": 36, "u5": 48, "u6": 60, "u7": 72}
SKIP_TO = 84
KURE_ENTER = 90
# The flash of the empty places (2.5 s from the frame after "skipTo") is over before the rest.
GOTO_D01 = 160
REST = 161
FINAL_LENGTH = 40
FINAL_MUSIC = 4  # frames into "D01-final01"
ZLO_LENGTH = 40
ZLOUN_VNUTRI = 9  # frames into "D01-zlo01"
# The exit to the square, on the left.
EXIT = (10, 330, 110, 200)
LIFT_TOP = 260

CHICKENS = 14
CHICKEN_FRAMES = 210
SOUKOLI = (480, 150)


def chickens(m: Movie, t: Timeline) -> None:
    """The fourteen places in two rows; each place's `kure` bobs and turns over 210 frames."""
    kure = m.symbol("kure", frames=CHICKEN_FRAMES)
    body = m.symbol("kureBody", kind="shape")
    body.ellipse(-18, -14, 36, 28, "#F4D03F").circle(14, -14, 8, "#E67E22")
    kure.place(None, body, tween=True).key(CHICKEN_FRAMES // 2, y=-8, rotation=10, tween=True).key(
        CHICKEN_FRAMES, y=0, rotation=0)
    place = m.symbol("kurePlace")
    place.rect(-24, 10, 48, 8, "#7E5109")
    place.place("kure", kure)
    soukoli = t.clip("soukoli", *SOUKOLI, art=False)
    soukoli.rect(-360, -40, 720, 170, "#D6C6A8", 0.5)
    for i in range(1, CHICKENS + 1):
        row, col = divmod(i - 1, 7)
        soukoli.place(f"kure{i:02d}", place, -300 + col * 100, row * 90)


def party(m: Movie, t: Timeline, x, y, at, **state):
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def build(m: Movie) -> None:
    h = House(m, 1, "Level 4, house 1: the chickens' home", rest=REST, door="button22", door_box=EXIT)
    t = h.t
    t.labels(INTRO_CUES)
    t.label("skipTo", SKIP_TO).label("kureEnter", KURE_ENTER).label("gotoD01", GOTO_D01)
    # The introduction: the lift comes down with the party.
    party(m, t, REST_POINT[0], LIFT_TOP, at=(2, GOTO_D01), tween=True).key(INTRO_CUES["u4"], y=REST_POINT[1])
    first, last = h.animation("D01-final01", FINAL_LENGTH)
    t.label("finalMusic", first + FINAL_MUSIC)
    party(m, t, *REST_POINT, at=(first, last), tween=True).key(last, y=LIFT_TOP)
    first, last = h.animation("D01-zlo01", ZLO_LENGTH)
    t.label("zlounVnutri", first + ZLOUN_VNUTRI)
    party(m, t, EXIT[0] + EXIT[2] / 2, EXIT[1] + EXIT[3], at=(first, last), tween=True).key(
        last, x=REST_POINT[0], y=REST_POINT[1])
    chickens(m, t)
    t.hotspot("technikButton", 780, 300, 100, 160)

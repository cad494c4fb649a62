"""Level 5, scene 9: the garden "zahr".

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "zahr-krizovatka01" (frame 3). The exits "button8", "button14" and "button15" lead to "roz04",
"roz05" and "roz06". The mask "maska" (70 frames) is played from frame 2 by the garden and held at 61.

The garden "pomelin" rests dark on frame 1; lit by the sun it plays through "playMaska", "lucernyEnd",
"state2" to "end". Its children: the lanterns "l1" ... "l65", the first bean "fazolek1" (its story ends
at frame 210), the rabbits "kralici" (rest 1 and 51, back from 100), the deer "jelen" (rest 1, 47, 68,
back from 87), the drop target "hitUse" and the second bean "fazolek2".

The second bean hops over "h1" ... "h7", grows the ball ("mic") and the seed ("pecka") and rests on
"stop1" ... "stop4", "gotoStop1" closing the round. Its ball clip "mic" grows to frame 14 and holds the
stalk "tahani" (201 frames, the ball "mic" inside it drawn further out on each); the bean is placed so
that the ball clip's position plus (600, 415) is the stalk's pivot on the stage, (300, 150)."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_09"
RUN = 2
REST = 3
WALK = 16
GARDEN_FRAMES = 40
GARDEN_LABELS = {"playMaska": 5, "lucernyEnd": 15, "state2": 25, "end": GARDEN_FRAMES}
STORY_FRAMES = 215
KRALICI_FRAMES = 100
JELEN_FRAMES = 90
BEAN_AT = (600, 415)
PIVOT = (300, 150)
BEAN_FRAMES = 72
BEAN_LABELS = {"h1": 2, "h2": 4, "h3": 6, "h4": 8, "h5": 10, "h6": 12, "h7": 14, "mic": 16, "pecka": 18,
               "stop1": 30, "stop2": 40, "stop3": 50, "stop4": 60, "gotoStop1": 70}
STALK_FRAMES = 201
PLACE = (480, 430)
PLACES = {"roz04": (20, 420), "roz05": (940, 420), "roz06": (480, 590)}
EXITS = {"button8": ("roz04", 8, (10, 330)), "button14": ("roz05", 14, (850, 330)),
         "button15": ("roz06", 15, (430, 510))}
LANTERNS = [(40 + 68 * (i % 13), 30 + 40 * (i // 13)) for i in range(65)]


def second_bean(m: Movie, garden) -> None:
    bean = garden.clip("fazolek2", *BEAN_AT, frames=BEAN_FRAMES, w=80, h=80)
    bean.labels(BEAN_LABELS)
    bean.hotspot("button", -40, -40, 80, 40)
    bean.hotspot("button1", -40, 0, 40, 40)
    bean.hotspot("button2", 0, 0, 40, 40)
    # The ball clip: the stalk's pivot at the stage point PIVOT.
    mic = bean.clip("mic", PIVOT[0] - BEAN_AT[0], PIVOT[1] - BEAN_AT[1], frames=20, art=False)
    stalk = mic.clip("tahani", 0, 0, frames=STALK_FRAMES, art=False)
    stem = m.symbol(m.unique_id("stem09"), kind="shape")
    stem.rect(-3, 0, 6, 60, "#3A7D44")
    stalk.place(None, stem, tween=True).key(STALK_FRAMES, scaleY=5)
    ball_art = m.symbol(m.unique_id("ball09"), kind="shape")
    ball_art.circle(0, 0, 22, "#E4572E")
    ball = m.symbol(m.unique_id("ballClip09"))
    ball.place(None, ball_art)
    stalk.place("mic", ball, 0, 60)
    mic.hotspot("button", -30, 30, 60, 60)
    # The torn-off ball lies at (420, 260) of the stalk.
    bean.hotspot("micButton", PIVOT[0] + 420 - BEAN_AT[0] - 40, PIVOT[1] + 260 - BEAN_AT[1] - 40, 80, 80)
    seed = bean.clip("pecka", -150, 35, frames=70, w=30, h=30)
    seed.hotspot("button", -20, -20, 40, 40)


def garden(m: Movie, t) -> None:
    g = t.clip("pomelin", 0, 0, frames=GARDEN_FRAMES, art=False)
    g.labels(GARDEN_LABELS).stop(1)
    common.lanterns(m, g, LANTERNS)
    story = g.clip("fazolek1", 150, 380, frames=STORY_FRAMES, w=70, h=70)
    story.hotspot("button", -35, -35, 70, 70)
    rabbits = g.clip("kralici", 300, 520, frames=KRALICI_FRAMES, w=90, h=50)
    rabbits.hotspot("button", -45, -25, 90, 50)
    deer = g.clip("jelen", 820, 470, frames=JELEN_FRAMES, w=90, h=90)
    deer.hotspot("button", -45, -45, 90, 90)
    g.hotspot("hitUse", 380, 200, 200, 160)
    second_bean(m, g)


def build(m: Movie) -> None:
    m.title("Level 5, scene 9: the garden")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("zahr-krizovatka01", REST).stop(REST)
    t.clip("maska", 480, 300, frames=70, w=120, h=40)
    garden(m, t)
    common.party(m, t, *PLACE, at=REST)
    walks = []
    for place, point in PLACES.items():
        walks.append((f"zahr-z-{place}-do-zahr", WALK, point, PLACE))
    for place, point in PLACES.items():
        walks.append((f"zahr-z-zahr-do-{place}", WALK, PLACE, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

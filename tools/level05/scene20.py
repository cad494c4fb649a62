"""Level 5, scene 20: the guardian ("strazce") and the level's finale.

Frame 1 is the movie's blank frame: the finale leaves the scene there while the film "strazce" plays.
The main timeline waits on frame 2 (no label), and the party rests before the guardian on
"strazce-krizovatka01" (frame 3). The walk in from the centre ("centr", scene 16) with its cue
"fadeOutSkupinka", the arrival, the guardian's story with its cues "z1" ... "z8", the departure and the
walk back to the centre follow, each stopped on its closing label. "levelend" stands alone at the end
(no road of the scene reaches it). The exit "button16" and the guardian's tap area "strazceButton"
are on every frame but the blank one."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_20"
WAIT = 2
REST = 3
WALK_IN = ("strazce-z-centr-do-strazce", 5, 20)
FADE_OUT_STEPS = 15
ARRIVAL = ("strazce-prichod", 22, 30)
STORY = ("strazce-pribeh", 32, 72)
CUES = {f"z{n}": 34 + 4 * (n - 1) for n in range(1, 9)}
DEPARTURE = ("strazce-odchod", 74, 82)
WALK_OUT = ("strazce-z-strazce-do-centr", 84, 99)
LEVEL_END = 101
CENTRE = (20, 440)
GATE = (300, 440)
GUARDIAN_POINT = (560, 440)


def build(m: Movie) -> None:
    m.title("Level 5, scene 20: the guardian")
    t = m.root
    t.frames(LEVEL_END)
    t.stop(WAIT)
    t.label("strazce-krizovatka01", REST).stop(REST)
    common.party(m, t, *GUARDIAN_POINT, at=REST)
    for name, first, last in (WALK_IN, ARRIVAL, STORY, DEPARTURE, WALK_OUT):
        t.walk(name, first, last, stop_end=True)
    t.label("fadeOutSkupinka", FADE_OUT_STEPS)
    t.labels(CUES)
    t.label("levelend", LEVEL_END).stop(LEVEL_END)
    common.party(m, t, *CENTRE, at=(WALK_IN[1], WALK_IN[2]), tween=True).key(WALK_IN[2], x=GATE[0], y=GATE[1])
    common.party(m, t, *GATE, at=(ARRIVAL[1], ARRIVAL[2]), tween=True) \
        .key(ARRIVAL[2], x=GUARDIAN_POINT[0], y=GUARDIAN_POINT[1])
    common.party(m, t, *GUARDIAN_POINT, at=(STORY[1], STORY[2]))
    common.party(m, t, *GUARDIAN_POINT, at=(DEPARTURE[1], DEPARTURE[2]), tween=True) \
        .key(DEPARTURE[2], x=GATE[0], y=GATE[1])
    common.party(m, t, *GATE, at=(WALK_OUT[1], WALK_OUT[2]), tween=True).key(WALK_OUT[2], x=CENTRE[0], y=CENTRE[1])
    guardian = t.clip("strazce", 760, 300, w=160, h=220, fill="#3E5C76")
    guardian.text("story", -60, 60, 120, 16, size=10)
    t.hotspot("strazceButton", 680, 190, 160, 220)
    t.exit("button16", 10, 300, 100, 180, to="16 centr")

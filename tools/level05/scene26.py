"""Level 5, scene 26: the story creature ("tresnak"), a dead end off the hop crossroads (scene 24,
"roz09").

The main timeline waits on frame 2; the party stands at "tresnak-krizovatka" (frame 3). The arrival,
the departure and the story "tresnak-pribeh" follow, each stopped on its closing label; "skip" is
where a skipped story resumes, a little before its end. The exit "button24" and the creature's tap
area "button" are on every frame."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_26"
WAIT = 2
REST = 3
ARRIVAL = ("tresnak-z-roz09-do-tresnak", 5, 20)
DEPARTURE = ("tresnak-z-tresnak-do-roz09", 22, 36)
STORY = ("tresnak-pribeh", 38, 80)
SKIP = 72
REST_POINT = (320, 460)
ENTRY_POINT = (20, 460)


def build(m: Movie) -> None:
    m.title("Level 5, scene 26: the story creature")
    t = m.root
    t.frames(STORY[2])
    t.stop(WAIT)
    t.label("tresnak-krizovatka", REST).stop(REST)
    for name, first, last in (ARRIVAL, DEPARTURE, STORY):
        t.walk(name, first, last, stop_end=True)
    t.label("skip", SKIP)
    common.party(m, t, *REST_POINT, at=REST)
    common.party(m, t, *ENTRY_POINT, at=(ARRIVAL[1], ARRIVAL[2]), tween=True) \
        .key(ARRIVAL[2], x=REST_POINT[0], y=REST_POINT[1])
    common.party(m, t, *REST_POINT, at=(DEPARTURE[1], DEPARTURE[2]), tween=True) \
        .key(DEPARTURE[2], x=ENTRY_POINT[0], y=ENTRY_POINT[1])
    common.party(m, t, *REST_POINT, at=(STORY[1], STORY[2]))
    creature = t.clip("tresnak", 700, 320, frames=1, w=160, h=200, fill="#6D597A")
    creature.text("story", -60, 60, 120, 16, size=10)
    t.hotspot("button", 620, 220, 160, 200)
    t.exit("button24", 10, 300, 100, 180, to="24 roz09")

"""Level 3, scene 2: between scenes 1 and 3, with the crunching creature and its opening.

The first arrival from scene 1 plays the opening from frame 2 (its sound cues "s1" ... "s5" and
"lampionSound") into the crossroads "02-rozcesti01"; "02-rozcesti02" is the second standing place.
Every walk plays on the main timeline."""

from scenemovie.movie import Movie

from level03.firstroad import PARTY, SECOND_PLACE, party, timeline_walk

STEM = "3_02"
OPENING_END = 60
OPENING_CUES = {"s1": 10, "s2": 20, "s3": 30, "s4": 40, "s5": 50, "lampionSound": 55}
REST1 = 61
REST2 = 62
FROM_1 = ("02-z-01-do-02", 70, 85)
FROM_3 = ("02-z-03-do-02", 90, 105)
OUT = [("02-z-02-do-01A", 110, 125, PARTY, (40, 420)), ("02-z-02-do-01B", 130, 145, SECOND_PLACE, (40, 420)),
       ("02-z-02-do-03A", 150, 165, PARTY, (920, 330)), ("02-z-02-do-03B", 170, 185, SECOND_PLACE, (920, 330))]


def build(m: Movie) -> None:
    m.title("Level 3, scene 2: the crunching creature")
    t = m.root
    t.frames(OUT[-1][2])
    t.labels(OPENING_CUES)
    party(m, t, 40, 420, at=(2, OPENING_END), tween=True).key(OPENING_END, x=PARTY[0], y=PARTY[1])
    t.label("02-rozcesti01", REST1).stop(REST1)
    party(m, t, *PARTY, at=REST1)
    t.label("02-rozcesti02", REST2).stop(REST2)
    party(m, t, *SECOND_PLACE, at=REST2)
    timeline_walk(m, t, *FROM_1, (40, 420), PARTY)
    timeline_walk(m, t, *FROM_3, (920, 330), SECOND_PLACE)
    for name, first, last, start, end in OUT:
        timeline_walk(m, t, name, first, last, start, end)
    t.clip("zlo", 260, 250, frames=12, w=120, h=90, fill="#5D4037")
    t.exit("button1", 10, 360, 100, 180, to="1")
    t.exit("button3", 850, 220, 100, 180, to="3")

"""Level 3, scene 8: a dead end beside scene 7, both walks on the main timeline."""

from scenemovie.movie import Movie

from level03.hubroad import PARTY, branch, stand, timeline_walk

STEM = "3_08"
P7 = (40, 430)


def build(m: Movie) -> None:
    m.title("Level 3, scene 8: a dead end")
    t = m.root
    t.frames(45)
    stand(m, t, "08-rozcesti01", 2)
    timeline_walk(m, t, "08-z-07-do-08", 10, 25, P7, PARTY)
    timeline_walk(m, t, "08-z-08-do-07", 30, 45, PARTY, P7, {"zmensiSound": 40})
    branch(t, "vetev01", y=30)
    t.exit("button7", 10, 340, 100, 180, to="7")

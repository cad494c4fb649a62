"""Level 3, scene 3: the four-way crossroads to scenes 2, 4, 5 and 6.

The walks from and to scene 2 play on the main timeline (with the shrinking and growing cues), the
others on the walk clip `run`."""

from scenemovie.movie import Movie

from level03.firstroad import PARTY, rest, run_clip, timeline_walk

STEM = "3_03"
FROM_2 = ("03-z-02-do-03", 10, 60)
TO_2 = ("03-z-03-do-02", 70, 90)
P2, P4, P5, P6 = (40, 430), (200, 560), (920, 300), (700, 560)
WALKS = [("03-z-04-do-03", 10, 25, P4, PARTY), ("03-z-05-do-03", 30, 45, P5, PARTY),
         ("03-z-06-do-03", 50, 65, P6, PARTY), ("03-z-03-do-04", 70, 85, PARTY, P4),
         ("03-z-03-do-05", 90, 105, PARTY, P5), ("03-z-03-do-06", 110, 125, PARTY, P6)]


def build(m: Movie) -> None:
    m.title("Level 3, scene 3: the crossroads")
    t = rest(m, ["03-rozcesti01"], TO_2[2])
    timeline_walk(m, t, *FROM_2, P2, PARTY, {"zvetsiSound": 15})
    timeline_walk(m, t, *TO_2, PARTY, P2, {"zmensiSound": 72, "odchodSound": 80})
    t.exit("button2", 10, 340, 100, 180, to="2")
    t.exit("button4", 130, 480, 140, 110, to="4")
    t.exit("button5", 850, 200, 100, 180, to="5")
    t.exit("button6", 630, 480, 140, 110, to="6")
    run_clip(m, t, WALKS, WALKS[-1][2])

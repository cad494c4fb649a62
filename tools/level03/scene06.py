"""Level 3, scene 6: between scenes 5 and 7; the road from scene 3 ends in a fright and a flight back.

Two standing places; the walks from and to scenes 5 and 7 play on the clip `run` (with the shrinking
and growing cues), the fright "06-z-03-do-06" on the main timeline."""

from scenemovie.movie import Movie

from level03.firstroad import PARTY, SECOND_PLACE, rest, run_clip, timeline_walk

STEM = "3_06"
FROM_3 = ("06-z-03-do-06", 10, 60)
FROM_3_CUES = {"ulekSound": 25, "utekSound": 35}
P3, P5, P7 = (200, 580), (40, 430), (920, 300)
WALKS = [("06-z-05-do-06", 10, 25, P5, PARTY), ("06-z-07-do-06", 30, 45, P7, SECOND_PLACE),
         ("06-z-06-do-05A", 50, 65, PARTY, P5), ("06-z-06-do-05B", 70, 85, SECOND_PLACE, P5),
         ("06-z-06-do-07A", 90, 105, SECOND_PLACE, P7), ("06-z-06-do-07B", 110, 125, PARTY, P7)]
RUN_CUES = {"zvetsiSound": 13, "zmensiSound": 100}


def build(m: Movie) -> None:
    m.title("Level 3, scene 6: the fright on the road from scene 3")
    t = rest(m, ["06-rozcesti01", "06-rozcesti02"], FROM_3[2])
    timeline_walk(m, t, *FROM_3, P3, P3, FROM_3_CUES)
    t.clip("zlouni", 560, 250, frames=12, w=140, h=90, fill="#5D4037")
    t.exit("button5", 10, 340, 100, 180, to="5")
    t.exit("button7", 850, 200, 100, 180, to="7")
    run_clip(m, t, WALKS, WALKS[-1][2], RUN_CUES)

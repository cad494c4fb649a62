"""Level 3, scene 5: between scenes 3 and 6, with the creature that sucks at the snail `zloSnek`.

Two standing places; every walk plays on the clip `run`. The snail is there only while the party
stands at the first place, and sucks once per pass of its loop (its frame 1)."""

from scenemovie.movie import Movie

from level03.firstroad import PARTY, SECOND_PLACE, rest, run_clip

STEM = "3_05"
P3, P6 = (40, 430), (920, 330)
WALKS = [("05-z-03-do-05", 10, 25, P3, PARTY), ("05-z-06-do-05", 30, 45, P6, SECOND_PLACE),
         ("05-z-05-do-03A", 50, 65, PARTY, P3), ("05-z-05-do-03B", 70, 85, SECOND_PLACE, P3),
         ("05-z-05-do-06A", 90, 105, PARTY, P6), ("05-z-05-do-06B", 110, 125, SECOND_PLACE, P6)]
SNAIL_FRAMES = 24


def build(m: Movie) -> None:
    m.title("Level 3, scene 5: the snail-sucker")
    t = rest(m, ["05-rozcesti01", "05-rozcesti02"], 4)
    t.clip("zlo", 300, 240, frames=12, w=120, h=90, fill="#5D4037")
    t.clip("zloSnek", 300, 330, frames=SNAIL_FRAMES, at=3, w=70, h=40, fill="#AF7AC5")
    t.exit("button3", 10, 340, 100, 180, to="3")
    t.exit("button6", 850, 200, 100, 180, to="6")
    run_clip(m, t, WALKS, WALKS[-1][2])

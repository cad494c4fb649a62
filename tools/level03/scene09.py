"""Level 3, scene 9: the mother, her found children and the level's finale.

The first arrival and the mother's story play on the main timeline from frame 2 (the story replays
from "09-kastan-pribehRepeat"); the walks play on the clip `run`, whose first walk starts on its
resting frame 1. The finale runs from "09-child3" to "animationEnd". The falling leaf
"padajiciList" is the clip class Kastan11_maly_list_naraz_124 (it holds on its frame 6)."""

from scenemovie.movie import Movie

from level03.hubroad import PARTY, branch, party, run_clip, stand

STEM = "3_09"
P7, P10 = (40, 430), (920, 430)
STORY = {"mamaFirstTime": 10, "09-kastan-pribehRepeat": 14, "09-kastan-pribeh": 15, "objectives": 25,
         "musicOut": 30, "09-kastan-pribehend": 40}
REST, RUN = 45, 46
FINALE = {"09-child3": 50, "f1": 55, "fadeMusic": 58, "f2": 60, "f3": 65, "f4": 70, "f5": 75,
          "animationEnd": 85}
WALKS = [("09-z-07-do-09", 1, 15, P7, PARTY), ("09-z-10-do-09", 20, 35, P10, PARTY),
         ("09-z-09-do-07", 40, 55, PARTY, P7), ("09-z-09-do-10", 60, 75, PARTY, P10)]
MOTHER = (720, 380)


def build(m: Movie) -> None:
    m.title("Level 3, scene 9: the mother")
    t = m.root
    t.frames(FINALE["animationEnd"])
    t.labels(STORY).stop(STORY["09-kastan-pribehend"])
    party(m, t, *P7, at=(2, STORY["09-kastan-pribehend"]), tween=True).key(STORY["mamaFirstTime"],
                                                                          x=PARTY[0], y=PARTY[1])
    stand(m, t, "09-rozcesti01", REST)
    t.label("run", RUN).stop(RUN)
    t.labels(FINALE).stop(FINALE["animationEnd"])
    party(m, t, *PARTY, at=(FINALE["09-child3"], FINALE["animationEnd"]), tween=True).key(
        FINALE["animationEnd"], x=MOTHER[0], y=120)
    branch(t, "vetev01", y=30, decoration=True)
    t.exit("button7", 10, 340, 100, 180, to="7")
    t.exit("button10", 850, 340, 100, 180, to="10")
    mama = t.clip("mama", *MOTHER, frames=4, w=120, h=100, fill="#B5838D")
    mama.stop(1)
    t.hotspot("matkaButton", MOTHER[0] - 60, MOTHER[1] - 60, 120, 110)
    for i in range(1, 4):
        t.clip(f"kastan0{i}", 560 + 45 * i, 500, frames=8, w=36, h=36, fill="#8D5524")
    leaf = t.clip("padajiciList", 300, 80, frames=10, w=40, h=24, fill="#4F9D69")
    leaf.linkage("Kastan11_maly_list_naraz_124")
    run_clip(m, t, WALKS, WALKS[-1][2])

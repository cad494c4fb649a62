"""Scene 19: the closing film of level 2; its end hands the game over to level 3."""

from scenemovie.movie import Movie

CUES = [("f8", 8), ("f9", 14), ("jekotSound", 18), ("f10", 22), ("f11", 28), ("f12", 34)]
END = 40
LOAD = 46


def build(m: Movie) -> None:
    m.title("Scene 19: the flight home (closing film)")
    t = m.root
    t.frames(LOAD)
    t.labels(CUES)
    t.label("animationEnd", END)
    t.label("loadNextLevel", LOAD)
    t.stop(LOAD)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, 100, 500, tween=True).key(LOAD, x=900, y=100)

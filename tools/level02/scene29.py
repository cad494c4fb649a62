"""Scene 29: the level's opening. One still frame under the opening film; no exits, no hot spots."""

from scenemovie.movie import Movie

START = 2  # the first content frame: the scene stops here while the film is started


def build(m: Movie) -> None:
    m.title("Scene 29: the opening")
    t = m.root
    t.frames(START)
    t.stop(START)
    t.label("29-start", START)
    t.rect(0, 420, 960, 180, "#7A9E5A")
    t.text("the party sets out for the mushroom wood", 300, 300, 400, 24, size=16)
    party = m.symbol("party", kind="shape")
    party.rect(-40, -70, 80, 70, "#8E5572")
    t.place(None, party, 480, 470)

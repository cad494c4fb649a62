"""Level 4, scene 23: the level's end, which no exit of the level reaches. A bare movie."""

from scenemovie.movie import Movie

STEM = "4_23"


def build(m: Movie) -> None:
    m.title("Level 4, scene 23: the end of the level")
    m.root.stop(2)

"""Scene 22: a short flight film; its end leads on to scene 23."""

from level02.flightfilm import build_film
from scenemovie.movie import Movie


def build(m: Movie) -> None:
    build_film(m, 22)

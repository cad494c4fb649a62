"""Level 5, scene 42: underwater maze, the seed's pocket below 38; no arm (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 42, 8)

"""Level 5, scene 38: underwater maze, below 34, above the seed's pocket (42); no arm (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 38, 10)

"""Level 5, scene 34: underwater maze, below 30; no arm (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 34, 18)

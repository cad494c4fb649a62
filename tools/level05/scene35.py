"""Level 5, scene 35: underwater maze, below the surfacing place (31); no arm (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 35, 20)

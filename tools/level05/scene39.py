"""Level 5, scene 39: underwater maze, the east end of the third row; no arm (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 39, 8)

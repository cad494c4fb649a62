"""Level 5, scene 32: underwater maze, below 29 (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 32, 12, mouth_offset=27)

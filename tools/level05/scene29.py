"""Level 5, scene 29: underwater maze, west of 28, towards the tongue creature (41) (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 29, 13, mouth_offset=29)

"""Level 5, scene 36: underwater maze, the west end of the third row (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 36, 17, mouth_offset=27)

"""Level 5, scene 41: underwater maze, the tongue creature's scene west of 29 (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 41, 5, mouth_offset=31, pose=(560, 330))

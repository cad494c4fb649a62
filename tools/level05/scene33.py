"""Level 5, scene 33: underwater maze, the middle, below 28 (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 33, 12, mouth_offset=2, pose=(496, 285))

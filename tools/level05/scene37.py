"""Level 5, scene 37: underwater maze, below 33, above the water insects (40) (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 37, 11, mouth_offset=27, pose=(480, 217))

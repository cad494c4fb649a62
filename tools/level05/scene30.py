"""Level 5, scene 30: underwater maze, east of 28; its arm shows as the movie has it, won or not (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 30, 7, mouth_offset=29)

"""Level 5, scene 28: underwater maze, under the dock: the dive from scene 19 arrives here, the way up leaves (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    maze.build(m, 28, 7, mouth_offset=43, pose=(480, 350))

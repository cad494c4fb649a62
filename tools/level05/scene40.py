"""Level 5, scene 40: underwater maze, the water insects' dead end below 37, with the puzzle's oko2 and plosticePoint (tools/level05/maze.py)."""

from scenemovie.movie import Movie

from level05 import maze


def build(m: Movie) -> None:
    t = maze.build(m, 40, 8, mouth_offset=2)
    # The eye the puzzle drags (kept at the arm's end) and the finale's marker.
    oko2 = t.clip("oko2", 300, 200, art=False)
    oko2.circle(0, 0, 16, "#F6F5AE").circle(4, 0, 6, "#1B1B1B")
    t.clip("plosticePoint", 480, 520, w=20, h=20)

#!/usr/bin/env python3
"""Writes level 1's placeholder scene movies to data/01 (blank, 1_01, 1_03 ... 1_11), one module a scene in tools/level01.

Usage: make_level01.py [--data DIR] [scene ...]   e.g. `make_level01.py 4 6` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402
from scenemovie.movie import Movie  # noqa: E402

SCENES = [1, 3, 4, 5, 6, 7, 8, 9, 10, 11]


def blank() -> list[Movie]:
    """The loader's "blank" entries (scene ids 0 and 2): an empty two-frame movie."""
    m = Movie("blank", "blank")
    m.root.stop(2)
    return [m]


if __name__ == "__main__":
    sys.exit(levelmovies.main(1, SCENES, blank))

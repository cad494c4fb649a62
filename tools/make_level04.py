#!/usr/bin/env python3
"""Writes level 4's placeholder scene movies to data/04 (4_01 ... 4_23), one module a scene in tools/level04
(the houses on tools/level04/house.py). Scenes without a module yet are skipped.

Usage: make_level04.py [--data DIR] [scene ...]   e.g. `make_level04.py 1 4` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402

if __name__ == "__main__":
    sys.exit(levelmovies.main(4, range(1, 24)))

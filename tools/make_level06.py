#!/usr/bin/env python3
"""Writes level 6's placeholder scene movies to data/06 (6_01 ... 6_10), one module a scene in tools/level06
(the lanterns on tools/level06/lantern.py). Scenes without a module yet are skipped.

Usage: make_level06.py [--data DIR] [scene ...]   e.g. `make_level06.py 1 2` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402

if __name__ == "__main__":
    sys.exit(levelmovies.main(6, range(1, 11)))

#!/usr/bin/env python3
"""Writes level 2's placeholder scene movies to data/02 (2_01 ... 2_30), one module a scene in tools/level02.

Usage: make_level02.py [--data DIR] [scene ...]   e.g. `make_level02.py 3 7` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402

if __name__ == "__main__":
    sys.exit(levelmovies.main(2, range(1, 31)))

#!/usr/bin/env python3
"""Writes level 3's placeholder scene movies to data/03 (3_01 ... 3_25), one module a scene in tools/level03.

Usage: make_level03.py [--data DIR] [scene ...]   e.g. `make_level03.py 3 7` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402

if __name__ == "__main__":
    sys.exit(levelmovies.main(3, range(1, 26)))

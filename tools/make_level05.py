#!/usr/bin/env python3
"""Writes level 5's placeholder scene movies to data/05 (5_01 ... 5_42), one module a scene in tools/level05
(the decorations every scene repeats on tools/level05/common.py). Scenes without a module yet are skipped.

Usage: make_level05.py [--data DIR] [scene ...]   e.g. `make_level05.py 1` (tools/scenemovie/levelmovies.py).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from scenemovie import levelmovies  # noqa: E402

if __name__ == "__main__":
    sys.exit(levelmovies.main(5, [n for n in range(1, 43) if n != 25]))

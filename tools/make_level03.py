#!/usr/bin/env python3
"""Writes level 3's placeholder scene movies to data/03 (3_01 ... 3_25).

Each scene's movie is described by tools/level03/sceneNN.py (see tools/scenemovie/movie.py for the
helpers). Usage: make_level03.py [--data DIR] [scene ...]   e.g. `make_level03.py 3 7`.
A scene without a module yet is reported and skipped.
"""

import argparse
import importlib
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from scenemovie.movie import Movie, MovieError  # noqa: E402

SCENES = list(range(1, 26))


def build_scene(n: int) -> Movie | None:
    try:
        module = importlib.import_module(f"level03.scene{n:02d}")
    except ModuleNotFoundError as e:
        if e.name == f"level03.scene{n:02d}":
            return None
        raise
    stem = getattr(module, "STEM", f"3_{n:02d}")
    m = Movie(stem, f"Level 3, scene {n}")
    module.build(m)
    return m


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", type=Path, default=TOOLS.parent / "data")
    ap.add_argument("scenes", nargs="*", type=int)
    args = ap.parse_args()
    folder = args.data / "03"
    wanted = args.scenes or SCENES
    failed = False
    for n in wanted:
        if n not in SCENES:
            print(f"scene {n}: level 3 has no such scene", file=sys.stderr)
            failed = True
            continue
        try:
            m = build_scene(n)
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
            continue
        if m is None:
            print(f"scene {n}: no tools/level03/scene{n:02d}.py yet, skipped")
            continue
        try:
            print(m.write(folder))
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes level 1's placeholder scene movies to data/01 (blank, 1_01, 1_03 ... 1_11).

Each scene's movie is described by tools/level01/sceneNN.py (see tools/scenemovie/movie.py for the
helpers). Usage: make_level01.py [--data DIR] [scene ...]   e.g. `make_level01.py 4 6`.
A scene without a module yet is reported and skipped.
"""

import argparse
import importlib
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from scenemovie.movie import Movie, MovieError  # noqa: E402

SCENES = [1, 3, 4, 5, 6, 7, 8, 9, 10, 11]


def blank() -> Movie:
    """The loader's "blank" entries (scene ids 0 and 2): an empty two-frame movie."""
    m = Movie("blank", "blank")
    m.root.stop(2)
    return m


def build_scene(n: int) -> Movie | None:
    try:
        module = importlib.import_module(f"level01.scene{n:02d}")
    except ModuleNotFoundError as e:
        if e.name == f"level01.scene{n:02d}":
            return None
        raise
    stem = getattr(module, "STEM", f"1_{n:02d}")
    m = Movie(stem, f"Level 1, scene {n}")
    module.build(m)
    return m


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", type=Path, default=TOOLS.parent / "data")
    ap.add_argument("scenes", nargs="*", type=int)
    args = ap.parse_args()
    folder = args.data / "01"
    wanted = args.scenes or SCENES
    failed = False
    if not args.scenes:
        print(blank().write(folder))
    for n in wanted:
        if n not in SCENES:
            print(f"scene {n}: level 1 has no such scene", file=sys.stderr)
            failed = True
            continue
        try:
            m = build_scene(n)
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
            continue
        if m is None:
            print(f"scene {n}: no tools/level01/scene{n:02d}.py yet, skipped")
            continue
        try:
            print(m.write(folder))
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

"""The data tool every level shares: writes a level's placeholder scene movies to data/0N.

Each scene's movie is described by tools/level0N/sceneNN.py (see movie.py for the helpers); a level's
own tool (tools/make_level0N.py) only names its level, its scenes and any extra movies:

    sys.exit(levelmovies.main(2, range(1, 31)))

Usage of such a tool: make_level0N.py [--data DIR] [scene ...], e.g. `make_level02.py 3 7`.
A scene without a module yet is reported and skipped.
"""

from __future__ import annotations

import argparse
import importlib
import sys
from pathlib import Path
from typing import Callable, Iterable

from scenemovie.movie import Movie, MovieError

TOOLS = Path(__file__).resolve().parent.parent


def build_scene(level: int, n: int) -> Movie | None:
    package = f"level{level:02d}"
    try:
        module = importlib.import_module(f"{package}.scene{n:02d}")
    except ModuleNotFoundError as e:
        if e.name == f"{package}.scene{n:02d}":
            return None
        raise
    stem = getattr(module, "STEM", f"{level}_{n:02d}")
    m = Movie(stem, f"Level {level}, scene {n}")
    module.build(m)
    return m


def main(level: int, scenes: Iterable[int], extras: Callable[[], Iterable[Movie]] | None = None) -> int:
    """Writes the scenes asked for on the command line (all, and the extras, without any)."""
    scenes = list(scenes)
    ap = argparse.ArgumentParser(description=f"Writes level {level}'s placeholder scene movies.")
    ap.add_argument("--data", type=Path, default=TOOLS.parent / "data")
    ap.add_argument("scenes", nargs="*", type=int)
    args = ap.parse_args()
    folder = args.data / f"{level:02d}"
    failed = False
    if not args.scenes and extras:
        for m in extras():
            print(m.write(folder))
    for n in args.scenes or scenes:
        if n not in scenes:
            print(f"scene {n}: level {level} has no such scene", file=sys.stderr)
            failed = True
            continue
        try:
            m = build_scene(level, n)
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
            continue
        if m is None:
            print(f"scene {n}: no tools/level{level:02d}/scene{n:02d}.py yet, skipped")
            continue
        try:
            print(m.write(folder))
        except MovieError as e:
            print(f"scene {n}: {e}", file=sys.stderr)
            failed = True
    return 1 if failed else 0

"""What the scene modules of level 2's scenes 8-12 share besides the crossroads frames and walk
clip of scenemovie/crossroads.py: the branch and the leaves.
"""

from scenemovie.crossroads import PARTY, REST_FRAME, RUN_FRAME, party, rest, run_clip  # noqa: F401
from scenemovie.movie import Timeline


def branch(t: Timeline, name: str = "vetev", x: float = 480, y: float = 40) -> Timeline:
    """The branch layer with its low-quality decoration `bunky`."""
    layer = t.clip(name, x, y, w=760, h=36, fill="#6E8B3D")
    layer.clip("bunky", -250, 0, w=80, h=24, fill="#A9CCE3")
    return layer


def leaves(t: Timeline, count: int, y: float = 100) -> None:
    for i in range(1, count + 1):
        t.clip(f"leaf{i:02d}", 80 + (i - 1) * (800 // max(count, 1)), y + (i % 2) * 20, w=40, h=24,
               fill="#4F9D69")

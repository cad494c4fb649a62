"""What the scene modules of level 3's bank scenes (11, 12, 18-20) share besides the crossroads frames
and walk clip of scenemovie/crossroads.py: the branch layer.
"""

from scenemovie.crossroads import PARTY, REST_FRAME, RUN_FRAME, party, rest, run_clip  # noqa: F401
from scenemovie.movie import Timeline


def branch(t: Timeline) -> Timeline:
    """The branch layer "vetev" that takes no touches, with its low-quality decoration `bunky`."""
    layer = t.clip("vetev", 480, 40, w=760, h=36, fill="#6E8B3D")
    layer.clip("bunky", -250, 0, w=80, h=24, fill="#A9CCE3")
    return layer

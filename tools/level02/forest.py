"""The birds and nests that scenes 16-18 share: the clip shapes their classes expect."""

from scenemovie.movie import Timeline

BIRD_FILL = "#2E86C1"
NEST_FILL = "#A04000"


def _bird(t: Timeline, name: str, x, y, frames: int) -> Timeline:
    bird = t.clip(name, x, y, frames=frames, w=50, h=30, fill=BIRD_FILL)
    return bird


def waiting_bird(t: Timeline, name: str, x, y, length: int) -> Timeline:
    """A bird stopped on frame 1 until tapped; its animation counts as over at `length`."""
    bird = _bird(t, name, x, y, length + 2)
    bird.stop(1)
    bird.hotspot("button", -30, -20, 60, 40)
    return bird


def two_part_bird(t: Timeline, name: str, x, y) -> Timeline:
    """Waits on 1, plays to its pause on 36, then on to 86 and back to 1."""
    bird = _bird(t, name, x, y, 90)
    bird.stop(1)
    bird.hotspot("button", -30, -20, 60, 40)
    return bird


def looping_bird(t: Timeline, name: str, x, y, stop: int = 8, end: int = 20) -> Timeline:
    """Plays from 1, waits at "stop" for a tap, starts again at "end"."""
    bird = _bird(t, name, x, y, end + 2)
    bird.label("stop", stop).label("end", end)
    bird.hotspot("button", -30, -20, 60, 40)
    return bird


def two_stop_bird(t: Timeline, name: str, x, y, stop1: int = 6, stop2: int = 14, end: int = 20) -> Timeline:
    """Plays from 1 with two pauses, a button for each."""
    bird = _bird(t, name, x, y, end + 2)
    bird.label("stop1", stop1).label("stop2", stop2).label("end", end)
    bird.hotspot("button1", -40, -20, 40, 40)
    bird.hotspot("button2", 0, -20, 40, 40)
    return bird


def nest(t: Timeline, name: str, x, y, length: int, hatch: int = 10, puff: int = 30) -> Timeline:
    """Waits on 1; a tap plays the hatching ("vylihnuti") and the egg's puff ("vyprdnuti")."""
    n = t.clip(name, x, y, frames=length + 2, w=70, h=30, fill=NEST_FILL)
    n.stop(1)
    n.label("vylihnuti", hatch).label("vyprdnuti", puff)
    n.hotspot("button", -35, -25, 70, 50)
    return n


def leaves(t: Timeline, numbers) -> None:
    for i in numbers:
        t.clip(f"leaf{i:02d}", 60 + (i - 1) * 140, 50 + (i % 3) * 25, w=40, h=24, fill="#4F9D69")


def foreground(t: Timeline) -> None:
    fg = t.clip("foreground", 480, 580, w=960, h=40, fill="#1E8449")
    fg.clip("bunky", -300, -10, w=120, h=30)

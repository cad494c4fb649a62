"""What the scene modules of crossroads scenes share: the main timeline's "run" and crossroads
frames, the party as a plain shape, and the party's walk clip `run`.

Such a scene rests on its crossroads label on frame 3 of the main timeline; frame 2 is the "run"
frame where the movie waits while the walk clip plays (gotoRun stops the movie on "run").
"""

from scenemovie.movie import Movie, Timeline

RUN_FRAME = 2
REST_FRAME = 3
PARTY = (480, 430)


def rest(m: Movie, rest_label: str, frames: int) -> Timeline:
    """The main timeline with its "run" and crossroads frames (both stopped)."""
    t = m.root
    t.frames(frames)
    t.label("run", RUN_FRAME).stop(RUN_FRAME)
    t.label(rest_label, REST_FRAME).stop(REST_FRAME)
    party(m, t, *PARTY, at=REST_FRAME)
    return t


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    """The party as a plain shape on a timeline (the walk clip, or a walk of the main timeline)."""
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def run_clip(m: Movie, t: Timeline, walks: list[tuple[str, int, int, tuple[int, int]]],
             frames: int) -> Timeline:
    """The walk clip `run`: each walk (label, first, last, far point) moves the party between the
    crossroads and the far point; a walk into the scene starts at the far point."""
    run = t.clip("run", 0, 0, frames=frames, art=False)
    run.stop(1)
    p = party(m, run, *PARTY)
    for label, first, last, far in walks:
        run.walk(label, first, last)
        arriving = label[3:].split("-do-")[1] == label[:2]
        start, end = (far, PARTY) if arriving else (PARTY, far)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
    return run

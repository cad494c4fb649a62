"""What the scene modules of level 2's scenes 8-12 share: the party's walk clip `run` and the
scene's frames around it.

Each of these scenes rests on its crossroads label on frame 3 of the main timeline; frame 2 is the
"run" frame where the movie waits while the walk clip plays (gotoRun stops the movie on "run").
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
    sid = m.unique_id("party")
    shape = m.symbol(sid, kind="shape")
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


def branch(t: Timeline, name: str = "vetev", x: float = 480, y: float = 40) -> Timeline:
    """The branch layer with its low-quality decoration `bunky`."""
    layer = t.clip(name, x, y, w=760, h=36, fill="#6E8B3D")
    layer.clip("bunky", -250, 0, w=80, h=24, fill="#A9CCE3")
    return layer


def leaves(t: Timeline, count: int, y: float = 100) -> None:
    for i in range(1, count + 1):
        t.clip(f"leaf{i:02d}", 80 + (i - 1) * (800 // max(count, 1)), y + (i % 2) * 20, w=40, h=24,
               fill="#4F9D69")

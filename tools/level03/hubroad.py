"""What the scene modules of level 3's scenes 7-10 share: the party's shape, the branch layers,
walks on the main timeline and the walk clip `run`.

Scenes 7 and 8 walk on their main timeline (each walk stopped at its closing label); scenes 9 and
10 walk on the clip `run`, the main timeline waiting on its stopped "run" frame.
"""

from scenemovie.movie import Movie, Timeline

PARTY = (480, 430)
SECOND_PLACE = (640, 400)


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    """The party as a plain shape (on a walk clip, or on a walk of the main timeline)."""
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def stand(m: Movie, t: Timeline, label: str, frame: int, where=PARTY) -> None:
    """A standing place: a stopped frame with its label and the party drawn there."""
    t.label(label, frame).stop(frame)
    party(m, t, *where, at=frame)


def timeline_walk(m: Movie, t: Timeline, name: str, first: int, last: int, start, end,
                  cues: dict[str, int] | None = None) -> None:
    """A walk or story on the main timeline, stopped at its closing label, the party moving from
    `start` to `end`; `cues` are labels at frames inside it."""
    t.walk(name, first, last, stop_end=True)
    for cue, frame in (cues or {}).items():
        t.label(cue, frame)
    party(m, t, *start, at=(first, last), tween=True).key(last, x=end[0], y=end[1])


def run_clip(m: Movie, t: Timeline, walks: list[tuple[str, int, int, tuple, tuple]],
             frames: int) -> Timeline:
    """The walk clip `run` (resting on its frame 1): each walk (label, first, last, from, to) moves
    the party from one point to the other."""
    run = t.clip("run", 0, 0, frames=frames, art=False)
    run.stop(1)
    p = party(m, run, *PARTY, tween=True)
    for label, first, last, start, end in walks:
        run.walk(label, first, last)
        if first == 1:
            # A walk on the resting frame starts from the placement's own state.
            p.data.update(x=start[0], y=start[1])
        else:
            p.key(first, x=start[0], y=start[1], tween=True)
        p.key(last, x=end[0], y=end[1])
    return run


def branch(t: Timeline, name: str, x: float = 480, y: float = 40, decoration: bool = False) -> Timeline:
    """A branch layer (ignores touches); `decoration` gives it the low-quality child `bunky`."""
    layer = t.clip(name, x, y, w=760, h=36, fill="#6E8B3D")
    if decoration:
        layer.clip("bunky", -250, 0, w=80, h=24, fill="#A9CCE3")
    return layer

"""What the scene modules of level 3's scenes 1-6 share: the party's shapes, the walk clip `run`
and the scene's "run" and crossroads frames.

A scene that walks on the clip `run` waits on its main timeline's "run" frame (frame 2, stopped:
gotoRun stops the movie there) and rests on its crossroads labels right after it (frame 3, and 4
for a second standing place). Walks and stories on the main timeline follow from frame 10 on.
"""

from scenemovie.movie import Movie, Timeline

RUN_FRAME = 2
PARTY = (480, 430)
SECOND_PLACE = (620, 400)


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    """The party as a plain shape (on a walk clip, or on a walk of the main timeline)."""
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def rest(m: Movie, places: list[str], frames: int, run: bool = True) -> Timeline:
    """The main timeline: "run" on frame 2 (when `run`), then one stopped frame per standing place,
    the party drawn at each."""
    t = m.root
    t.frames(frames)
    frame = RUN_FRAME
    if run:
        t.label("run", frame).stop(frame)
        frame += 1
    for i, name in enumerate(places):
        t.label(name, frame).stop(frame)
        party(m, t, *(PARTY if i == 0 else SECOND_PLACE), at=frame)
        frame += 1
    return t


def timeline_walk(m: Movie, t: Timeline, name: str, first: int, last: int, start, end,
                  cues: dict[str, int] | None = None) -> None:
    """A walk or story on the main timeline, stopped at its closing label, the party moving from
    `start` to `end`; `cues` are sound labels at frames inside it."""
    t.walk(name, first, last, stop_end=True)
    for cue, frame in (cues or {}).items():
        t.label(cue, frame)
    party(m, t, *start, at=(first, last), tween=True).key(last, x=end[0], y=end[1])


def run_clip(m: Movie, t: Timeline, walks: list[tuple[str, int, int, tuple, tuple]],
             frames: int, cues: dict[str, int] | None = None) -> Timeline:
    """The walk clip `run` (resting on its frame 1): each walk (label, first, last, from, to) moves
    the party from one point to the other; `cues` are sound labels of the clip."""
    run = t.clip("run", 0, 0, frames=frames, art=False)
    run.stop(1)
    p = party(m, run, *PARTY, tween=True)
    for label, first, last, start, end in walks:
        run.walk(label, first, last)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
    for cue, frame in (cues or {}).items():
        run.label(cue, frame)
    return run

"""What the level's outdoor scenes share (the streets, the ant nest, the square): the party as a plain
shape standing on frame 2 of the main timeline, and the walks that follow one after another on the main
timeline, each stopped on its closing label with the party moved along it.
"""

from scenemovie.movie import Movie, Timeline

REST = 2


def rest(m: Movie, x: float, y: float, label: str | None = None):
    """The main timeline and the party standing at (x, y) on frame 2; with `label`, the movie rests
    there (the label's frame stopped)."""
    t = m.root
    if label is not None:
        t.label(label, REST).stop(REST)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, x, y, at=REST)
    return t, party


def walks(t: Timeline, party, walks) -> int:
    """The walks (label, frames, where it starts, where it ends, cues as (label, frames into the walk))
    from frame 3 on; returns the frame after the last."""
    first = REST + 1
    for name, length, start, end, cues in walks:
        last = first + length - 1
        t.frames(last)
        t.walk(name, first, last, stop_end=True)
        for cue, offset in cues:
            t.label(cue, first + offset)
        t.place(None, party, *start, at=(first, last), tween=True).key(last, x=end[0], y=end[1])
        first = last + 1
    return first

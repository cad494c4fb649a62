"""What the two movies of the cells maze share (scenes 11 and 12 of level 5): the party's walks on the
scene's own timeline (idle labels first, each with a stop, then every walk W from its label W to its
closing label, stopped there; a walk may carry labels inside its stretch, such as the bush labels
"m1out1" / "m1in1"), the bush clips (frame 1 the rest, then their labels in the order the bush's rules
rest on, with the tap area "button"), the floating clips "p1" ... "pN" and the maze's buttons.

    marks = cells.timeline(m, t, rests, walks, points)   # rests: [(label, point)], walks: [(name, from, to, [inner labels])]
"""

from __future__ import annotations

from scenemovie.movie import Movie, Timeline

WALK = 12
INNER_FIRST = 3
BUSH_STEP = 5
FLOAT_FRAMES = 100


def timeline(m: Movie, t: Timeline, rests, walks, points, closing=None) -> dict[str, int]:
    """Idle labels from frame 2, then the walks. `closing` renames a walk's closing label (the odd
    names of the asset). Returns the frame of every label."""
    closing = closing or {}
    frames: dict[str, int] = {}
    frame = 2
    for label, _point in rests:
        t.label(label, frame).stop(frame)
        frames[label] = frame
        frame += 1
    walk_frames = []
    for name, start, end, inner in walks:
        first = frame
        last = frame + WALK + max(0, len(inner) - 6)
        t.label(name, first)
        close = closing.get(name, name + "end")
        t.label(close, last).stop(last)
        frames[name] = first
        frames[close] = last
        for i, label in enumerate(inner):
            t.label(label, first + INNER_FIRST + i)
            frames[label] = first + INNER_FIRST + i
        walk_frames.append((first, last, start, end))
        frame = last + 1
    t.frames(frame)
    shape = m.symbol(m.unique_id("cellsParty"), kind="shape")
    shape.rect(-25, -50, 50, 50, "#8E5572")
    p = t.place("party", shape, *points[rests[0][1]], at=(2, frame))
    for label, point in rests[1:]:
        p.key(frames[label], x=points[point][0], y=points[point][1])
    for first, last, start, end in walk_frames:
        a, b = points[start], points[end]
        p.key(first, x=a[0], y=a[1], tween=True).key(last, x=b[0], y=b[1])
    return frames


def bush(m: Movie, t: Timeline, name: str, at, labels: list[str], rotation: float = 0) -> Timeline:
    """A bush clip: frame 1 the rest, then `labels` every BUSH_STEP frames; it swings as it plays."""
    frames = 1 + BUSH_STEP * len(labels)
    b = t.clip(name, *at, frames=frames, art=False, rotation=rotation)
    for i, label in enumerate(labels, start=1):
        b.label(label, 1 + BUSH_STEP * i)
    leaf = m.symbol(m.unique_id(f"{name}Leaf"), kind="shape")
    leaf.ellipse(-45, -12, 90, 24, "#5B8C5A")
    b.place(None, leaf, tween=True).key(frames, rotation=180)
    b.text(name, -20, -8, 40, 16, size=10)
    b.hotspot("button", -30, -30, 60, 60)
    return b


def floaters(m: Movie, t: Timeline, count: int, box, near: int = 0) -> list[str]:
    """Floating clips "p1" ... "p<count>" spread over `box` (x0, y0, x1, y1); the first `near` of them
    have FLOAT_FRAMES frames (brighter the nearer the finger)."""
    x0, y0, x1, y1 = box
    cols = 6
    rows = (count + cols - 1) // cols
    names = []
    for i in range(count):
        n = f"p{i + 1}"
        x = x0 + (x1 - x0) * (i % cols) / max(1, cols - 1)
        y = y0 + (y1 - y0) * (i // cols) / max(1, rows - 1)
        frames = FLOAT_FRAMES if i < near else 1
        c = t.clip(n, x, y, frames=frames, art=False)
        dot = m.symbol(m.unique_id("floatDot"), kind="shape")
        dot.circle(0, 0, 6, "#C9E4CA")
        if frames > 1:
            c.place(None, dot, alpha=0.3, tween=True).key(frames, alpha=1, scaleX=2, scaleY=2)
            c.stop(1)
        else:
            c.place(None, dot, alpha=0.6)
        names.append(n)
    return names

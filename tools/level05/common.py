"""What the movies of level 5's scenes share: the lanterns "l1" ... "lN" (22 frames: lit over 1-9,
dimmed back by 22), the signs "z1" ... "zN" (50 frames: lit over 1-10, dimmed back by 50; a sign's
name is its place in the list the scene hands over), the drifting pollen "pyl" (its children long
enough for start frames up to 250, each with an inner clip "p"), the lantern bearer's swarm
"pylLampion" (its arrival over frames 1-26, then its particles "roj.p1" ... "roj.p15", 22 frames
each: lit over 1-5) and the party's walk clip "run" (each walk W from its label W to W + "end").

A scene module:

    from level05 import common

    def build(m):
        t = m.root
        common.lanterns(m, t, [(100, 200), (140, 260)])     # l1, l2
        common.signs(m, t, 4)                                # z1 ... z4
        common.pollen(m, t, [("p1_1", 200), ("p1_2", 49)])
        common.swarm(m, t, (480, 380))
        common.run_clip(m, t, [("vchod-z-roz01-do-vchod02", 20, (900, 420), (480, 430))])
"""

from __future__ import annotations

from scenemovie.movie import Movie, Timeline

LANTERN_FRAMES = 22
LANTERN_LIT = 9
SIGN_FRAMES = 50
SIGN_LIT = 10
POLLEN_FRAMES = 260
SWARM_ARRIVAL = 26
SWARM_FRAMES = 30
PARTICLES = 15
PARTICLE_FRAMES = 22
PARTICLE_LIT = 5


def _glow(m: Movie, sid: str, frames: int, lit: int, shape: str, fill: str, size: float) -> Timeline:
    """A clip that brightens to `lit` and fades again by `frames` (a plain shape scaled)."""
    if sid in m.symbols:
        return m.symbols[sid]
    art = m.symbol(f"{sid}Art", kind="shape")
    if shape == "circle":
        art.circle(0, 0, size, fill)
    else:
        art.rect(-size, -size / 2, 2 * size, size, fill)
    s = m.symbol(sid, frames=frames)
    s.place(None, art, alpha=0.4, tween=True).key(lit, alpha=1, scaleX=1.4, scaleY=1.4, tween=True) \
        .key(frames, alpha=0.4, scaleX=1, scaleY=1)
    return s


def lanterns(m: Movie, t: Timeline, points: list[tuple[float, float]]) -> list[str]:
    """Lanterns "l1" ... at the given points of the scene movie."""
    s = _glow(m, "lantern05", LANTERN_FRAMES, LANTERN_LIT, "circle", "#F2C14E", 8)
    names = []
    for i, (x, y) in enumerate(points, start=1):
        t.place(f"l{i}", s, x, y)
        names.append(f"l{i}")
    return names


def signs(m: Movie, t: Timeline, count: int, y: float = 560, first_x: float = 200, dx: float = 150) -> list[str]:
    """Signs "z1" ... "z<count>" in a row (named by their place in the list)."""
    s = _glow(m, "sign05", SIGN_FRAMES, SIGN_LIT, "rect", "#A23E48", 24)
    names = []
    for i in range(1, count + 1):
        t.place(f"z{i}", s, first_x + dx * (i - 1), y)
        names.append(f"z{i}")
    return names


def pollen(m: Movie, t: Timeline, pairs: list[tuple[str, int]], at=(300, 200)) -> Timeline:
    """The drifting pollen "pyl": one child a pair, drifting over POLLEN_FRAMES frames."""
    grain = m.symbol(m.unique_id("pollenGrain05"), kind="shape")
    grain.circle(0, 0, 3, "#FFF6B0")
    inner = m.symbol(m.unique_id("pollenInner05"), frames=10)
    inner.place(None, grain)
    drift = m.symbol(m.unique_id("pollenDrift05"), frames=POLLEN_FRAMES)
    drift.place("p", inner, tween=True).key(POLLEN_FRAMES // 2, x=40, y=-30, tween=True).key(POLLEN_FRAMES, x=0, y=0)
    pyl = t.clip("pyl", *at, art=False)
    for i, (name, _start) in enumerate(pairs):
        pyl.place(name, drift, 30 * (i % 8), 25 * (i // 8))
    return pyl


def swarm(m: Movie, t: Timeline, at: tuple[float, float], frames=None) -> Timeline:
    """The lantern bearer's swarm "pylLampion" with its particles "roj.p1" ... "roj.p15"."""
    particle = _glow(m, "swarmParticle05", PARTICLE_FRAMES, PARTICLE_LIT, "circle", "#FFF6B0", 4)
    roj = m.symbol(m.unique_id("swarmRoj05"))
    for i in range(1, PARTICLES + 1):
        roj.place(f"p{i}", particle, 12 * ((i - 1) % 5) - 24, 12 * ((i - 1) // 5) - 12)
    s = t.clip("pylLampion", *at, frames=SWARM_FRAMES, art=False, at=frames)
    s.place("roj", roj, alpha=0.2, tween=True).key(SWARM_ARRIVAL, alpha=1)
    return s


def party(m: Movie, t: Timeline, x: float, y: float, at=None, **state):
    """The party as a plain shape."""
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    return t.place(None, shape, x, y, at=at, **state)


def run_clip(m: Movie, t: Timeline, walks: list[tuple[str, int, tuple, tuple]], gap: int = 2) -> Timeline:
    """The walk clip "run": each walk (label, length, from, to) moves the party from one point to the
    other between its label and its closing label; the walks follow one another."""
    frames = 1 + sum(length + gap for _label, length, _a, _b in walks)
    run = t.clip("run", 0, 0, frames=frames, art=False)
    run.stop(1)
    p = party(m, run, *walks[0][2])
    frame = 2
    for label, length, start, end in walks:
        last = frame + length
        run.walk(label, frame, last)
        p.key(frame, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
        frame = last + gap
    return run

"""Level 5, scene 13: the chase maze "blud".

The maze is four corridors across the stage (rows at y 45, 190, 335 and 480, 50 wide) joined into one
winding way: from the caterpillar's burrow at the left of row 3 to the right, down to row 4, along it
to the left, up the left side to row 2, along it to the right, up to row 1 and along it to the end at
its left ("n176"). A loop above the start (from node 2 over nodes 3, 5, 6, 7 to node 15) and the dead
ends of the caterpillar's network are side passages of the corridors; each dead end is a short stub
into the wall between two rows, its nodes packed along it.

What the scene reads:
- "n0" ... "n176": point markers, the nodes of the network (their links are the scene's own table);
- "path" > "p1" ... "p33": the regions (33 the burrow, 1 the way out of it, 2 the loop, 3 its dead
  end, 4 the corridor to node 15, 7, 9 and 11 the long corridors, the others the dead ends);
- "hit": the walls, one shape (every place outside the corridors);
- "cerv": the burrow, 275 frames (asleep on 1, awake at 85, back to sleep from 228);
- "hlava" > "hit", "c1" ... "c5": the chase figure (parked at the burrow);
- "slunce", "hvezdaButton" at (210, 335), "slunceMizeni" (36 frames);
- the timeline: "blud-krizovatka", the walks "blud-z-nador-do-blud", "blud-z-blud-do-nador" and the
  attack "cervAnim" with "cervHus", "zajede" and "blud-cerv-utokend".

A drag from the sun to the right along row 3, down, left along row 4, up the left side, right along
row 2, up and left along row 1 reaches the end (data/scripts/level5-s13.script).
"""

from __future__ import annotations

from scenemovie.movie import Movie

from level05 import common

STEM = "5_13"
HALF = 25
ROWS = {1: 45, 2: 190, 3: 335, 4: 480}
LEFT, RIGHT = 35, 925
START = (210, 335)
HOME_WALL = 185
STUB_HALF = 17
STUB_LENGTH = 38

# Timeline frames.
STAND = 2
ARRIVE = (3, 18)
LEAVE = (20, 35)
ATTACK = 37
HUS = 45
ZAJEDE = 60
ATTACK_END = 70
FRAMES = 72
CERV_FRAMES = 275

# The way of the corridors' centre line (the sun's way to the end), after node 15.
WAY = [(615, 335), (900, 335), (900, 480), (60, 480), (60, 190), (900, 190), (900, 45), (60, 45)]

# The network's main line after node 15 and the dead ends at its forks (nodes in travel order).
MAIN = ([16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27] + list(range(29, 41)) + [49, 50, 51] +
        list(range(54, 63)) + [70, 71, 73, 74, 75, 77, 78, 79, 81, 82, 84, 86, 87, 94, 114, 115, 116, 117, 118, 119,
                               120, 124, 125, 126, 127, 128, 129, 130, 131, 133, 134, 136] +
        list(range(140, 146)) + list(range(154, 160)) + list(range(162, 168)) + [169] + list(range(171, 177)))
BRANCHES = {
    27: [([28], 6)],
    40: [(list(range(41, 49)), 8)],
    51: [([52, 53], 10)],
    62: [([63, 64], 12)],
    71: [([72], 13)],
    75: [([76], 14)],
    79: [([80], 15)],
    82: [([83], 16)],
    84: [([85], 17)],
    87: [(list(range(88, 94)), 18)],
    94: [(list(range(95, 114)), 19)],
    120: [([121, 122], 23), ([123], 24)],
    131: [([132], 25)],
    134: [([135], 26)],
    136: [([137, 138, 139], 27)],
    145: [([146, 147, 148], 28), (list(range(149, 154)), 29)],
    159: [([160, 161], 30)],
    167: [([168], 32)],
    169: [([170], 31)],
}
# Inside the long dead end of node 94: the smaller ends and their regions.
INNER = {97: 20, 102: 21, 103: 21, 104: 21, 105: 21, 108: 22}


def _row_of(y: float) -> int | None:
    for row, ry in ROWS.items():
        if abs(y - ry) < 1:
            return row
    return None


def _along(points: list[tuple[float, float]], count: int) -> list[tuple[float, float]]:
    """`count` points spread evenly along a polyline, its first point excluded, its last included."""
    lengths = [abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in zip(points, points[1:])]
    total = sum(lengths)
    out = []
    for k in range(1, count + 1):
        d = total * k / count
        for (a, b), length in zip(zip(points, points[1:]), lengths):
            if d <= length or (a, b) == (points[-2], points[-1]):
                f = min(1.0, d / length) if length else 0
                out.append((round(a[0] + (b[0] - a[0]) * f), round(a[1] + (b[1] - a[1]) * f)))
                break
            d -= length
    return out


def layout():
    """The node positions, the corridor rectangles and the region rectangles (x, y, w, h)."""
    nodes: dict[int, tuple[float, float]] = {}
    corridors: list[tuple[float, float, float, float]] = []
    regions: dict[int, list[tuple[float, float, float, float]]] = {k: [] for k in range(1, 34)}
    y3 = ROWS[3]
    # The burrow and the way out of it.
    for n, x in zip([68, 67, 66, 65, 0, 1, 2], [215, 255, 295, 335, 375, 415, 455]):
        nodes[n] = (x, y3)
    # The corridor to node 15, the stub of node 12 below it.
    for n, x in zip([8, 9, 10, 11, 13, 14, 15], [481, 507, 533, 559, 578, 597, 615]):
        nodes[n] = (x, y3)
    nodes[12] = (559, y3 + HALF + 20)
    corridors.append((559 - STUB_HALF, y3 + HALF, 2 * STUB_HALF, 30))
    regions[5].append((559 - STUB_HALF, y3 + HALF, 2 * STUB_HALF, 30))
    # The loop above: up from node 2, along y 262 to above node 15 and down to it; its dead end 4.
    loop_y = 262
    nodes[3] = (455, 290)
    nodes[69] = (455, loop_y)
    nodes[4] = (415, loop_y)
    for n, x in zip([5, 6, 7], [495, 535, 575]):
        nodes[n] = (x, loop_y)
    corridors += [(437, loop_y - STUB_HALF, 2 * STUB_HALF, y3 - loop_y), (395, loop_y - STUB_HALF, 240, 2 * STUB_HALF),
                  (597, loop_y - STUB_HALF, 2 * STUB_HALF, y3 - loop_y)]
    regions[2] += [(437, loop_y + STUB_HALF, 2 * STUB_HALF, y3 - HALF - loop_y - STUB_HALF),
                   (473, loop_y - STUB_HALF, 162, 2 * STUB_HALF), (597, loop_y + STUB_HALF, 36, y3 - HALF - loop_y - STUB_HALF)]
    regions[3].append((395, loop_y - STUB_HALF, 78, 2 * STUB_HALF))
    # The four rows and their joins.
    corridors += [(HOME_WALL, y3 - HALF, RIGHT - HOME_WALL, 2 * HALF),
                  (875, y3 - HALF, 50, ROWS[4] - y3 + 2 * HALF),
                  (LEFT, ROWS[4] - HALF, RIGHT - LEFT, 2 * HALF),
                  (LEFT, ROWS[2] - HALF, 50, ROWS[4] - ROWS[2] + 2 * HALF),
                  (LEFT, ROWS[2] - HALF, RIGHT - LEFT, 2 * HALF),
                  (875, ROWS[1] - HALF, 50, ROWS[2] - ROWS[1] + 2 * HALF),
                  (LEFT, ROWS[1] - HALF, RIGHT - LEFT, 2 * HALF)]
    regions[33].append((HOME_WALL, y3 - HALF, 355 - HOME_WALL, 2 * HALF))
    regions[1].append((355, y3 - HALF, 115, 2 * HALF))
    regions[4].append((470, y3 - HALF, 165, 2 * HALF))
    regions[7] += [(635, y3 - HALF, RIGHT - 635, 2 * HALF), (875, y3 + HALF, 50, ROWS[4] - y3 - 2 * HALF)]
    regions[9] += [(LEFT, ROWS[4] - HALF, RIGHT - LEFT, 2 * HALF), (LEFT, ROWS[2] + HALF, 50, ROWS[4] - ROWS[2] - 2 * HALF)]
    regions[11] += [(LEFT, ROWS[2] - HALF, RIGHT - LEFT, 2 * HALF), (875, ROWS[1] + HALF, 50, ROWS[2] - ROWS[1] - 2 * HALF),
                    (LEFT, ROWS[1] - HALF, RIGHT - LEFT, 2 * HALF)]
    # The main line spread along the way; each fork's dead ends as stubs.
    for n, point in zip(MAIN, _along(WAY, len(MAIN))):
        nodes[n] = point
    nodes[176] = (60, ROWS[1])
    rows = corridors[-7:]
    others = corridors[:-7]
    for fork, ends in BRANCHES.items():
        fx, fy = nodes[fork]
        row = _row_of(fy)
        if row is None and fx not in (60, 900):
            raise ValueError(f"fork {fork} at {nodes[fork]} is on no corridor")
        sides = [s for s in (1, -1) if not (row == 1 and s == -1)]
        for chain, region in ends:
            choices = [(side, shift, length) for length in (STUB_LENGTH, 22) for shift in (0, -12, 12, -24, 24, -48, 48)
                       for side in sides]
            for side, shift, length in choices:
                sx, sy = (fx + shift, fy) if row is not None else (fx, fy + shift)
                rect = _stub(sx, sy, row is not None, side, length)
                if not any(_overlaps(rect, other) for other in rows) and \
                        not any(_overlaps(rect, other, 6) for other in others) and \
                        rect[0] >= 0 and rect[0] + rect[2] <= 960:
                    break
            else:
                raise ValueError(f"no room for the dead end of node {fork}")
            others.append(rect)
            corridors.append(rect)
            regions[region].append(rect)
            for k, n in enumerate(chain):
                reach = HALF + (length - 4) * (k + 1) / len(chain)
                aside = -8 if n in INNER else 0
                if row is not None:
                    nodes[n] = (sx + aside, round(sy + side * reach))
                else:
                    nodes[n] = (round(sx + side * reach), sy + aside)
            for n, inner in INNER.items():
                if n in chain:
                    x, y = nodes[n]
                    regions[inner].append((x - 6, y - 6, 12, 12))
    return nodes, corridors, regions


def _stub(x: float, y: float, across_row: bool, side: int, length: float) -> tuple[float, float, float, float]:
    """A dead end leaving the corridor at (x, y): up or down from a row, left or right from a join."""
    if across_row:
        y0 = y + side * HALF
        return (x - STUB_HALF, min(y0, y0 + side * length), 2 * STUB_HALF, length)
    x0 = x + side * HALF
    return (min(x0, x0 + side * length), y - STUB_HALF, length, 2 * STUB_HALF)


def _overlaps(a, b, margin=0.0) -> bool:
    return (a[0] < b[0] + b[2] + margin and b[0] < a[0] + a[2] + margin and
            a[1] < b[1] + b[3] + margin and b[1] < a[1] + a[3] + margin)


def walls(corridors) -> list[tuple[float, float, float, float]]:
    """The stage outside the corridors as rectangles: one band a slab between two corridor edges."""
    ys = sorted({0, 600} | {c[1] for c in corridors} | {c[1] + c[3] for c in corridors})
    out = []
    for y0, y1 in zip(ys, ys[1:]):
        spans = sorted((c[0], c[0] + c[2]) for c in corridors if c[1] < y1 and c[1] + c[3] > y0)
        x = 0
        for a, b in spans:
            if a > x:
                out.append((x, y0, a - x, y1 - y0))
            x = max(x, b)
        if x < 960:
            out.append((x, y0, 960 - x, y1 - y0))
    return out


def build(m: Movie) -> None:
    m.title("Level 5, scene 13: the chase maze")
    t = m.root
    t.frames(FRAMES)
    t.label("blud-krizovatka", STAND).stop(STAND)
    t.walk("blud-z-nador-do-blud", *ARRIVE)
    t.walk("blud-z-blud-do-nador", *LEAVE, stop_end=True)
    t.label("cervAnim", ATTACK).label("cervHus", HUS).label("zajede", ZAJEDE).label("blud-cerv-utokend", ATTACK_END)
    t.stop(ATTACK_END)
    nodes, corridors, regions = layout()

    wall = t.clip("hit", 0, 0, art=False)
    for rect in walls(corridors):
        wall.rect(*rect, fill="#3E4A3D")
    holder = t.clip("path", 0, 0, art=False, alpha=0.25)
    for k in range(1, 34):
        region = m.symbol(f"region{k}", kind="shape")
        for rect in regions[k]:
            region.rect(*rect, fill="#FFE08A")
        holder.place(f"p{k}", region)
    marker = m.symbol("marker13", kind="shape")
    marker.circle(0, 0, 3, "#5A3E2B", 0.5)
    for n in range(177):
        t.place(f"n{n}", marker, *nodes[n])

    common.lanterns(m, t, [(20 + 36 * i, 585) for i in range(26)])
    # The burrow: asleep on frame 1, awake over 2-85, gone until 228, asleep again by 275.
    cerv = t.clip("cerv", 150, 335, frames=CERV_FRAMES, art=False)
    cerv.stop(1)
    body = m.symbol("burrow13", kind="shape")
    body.ellipse(-30, -18, 60, 36, "#7A9E3B")
    cerv.place(None, body, tween=True).key(85, scaleX=1.6, scaleY=1.6).key(86, alpha=0, tween=True) \
        .key(228, alpha=0, tween=True).key(CERV_FRAMES, alpha=1, scaleX=1, scaleY=1)
    head_art = m.symbol("head13", kind="shape")
    head_art.circle(0, 0, 14, "#8DB83A")
    catch = m.symbol("headHit13", kind="shape")
    catch.rect(-10, -10, 20, 20, "#FF0000", 0)
    hlava = t.clip("hlava", 259, 323, frames=10, art=False, rotation=-15)
    hlava.place(None, head_art)
    hlava.place("hit", catch)
    segment = m.symbol("segment13", frames=10)
    segment_art = m.symbol("segmentArt13", kind="shape")
    segment_art.circle(0, 0, 10, "#A6CF52")
    segment.place(None, segment_art, tween=True).key(5, scaleY=0.8, tween=True).key(10, scaleY=1)
    for i, (x, y) in enumerate([(250, 325), (242, 327), (233, 329), (226, 331), (218, 333)], start=1):
        t.place(f"c{i}", segment, x, y, rotation=-15)

    sun = t.clip("slunce", *START, art=False)
    sun.circle(0, 0, 16, "#FFC93C")
    t.clip("hvezdaButton", *START, w=48, h=48, fill="#FFFFFF")
    mizeni = t.clip("slunceMizeni", 120, 45, frames=36, art=False)
    glow = m.symbol("sunGlow13", kind="shape")
    glow.circle(0, 0, 16, "#FFC93C")
    mizeni.place(None, glow, tween=True).key(35, scaleX=3, scaleY=3, alpha=0)
    t.clip("foreground", 480, 8, w=960, h=16, fill="#204020")

    party = common.party(m, t, 120, 335, at=(STAND, STAND))
    del party
    for name, (first, last), a, b in (("arrive", ARRIVE, (120, 600), (120, 335)), ("leave", LEAVE, (120, 335), (120, 600))):
        common.party(m, t, *a, at=(first, last), tween=True).key(last, x=b[0], y=b[1])
    attack = m.symbol("attack13", kind="shape")
    attack.ellipse(-60, -30, 120, 60, "#7A9E3B")
    t.place(None, attack, *nodes[176], at=(ATTACK, ATTACK_END), tween=True).key(ZAJEDE, scaleX=2, scaleY=2)
    t.exit("button10", 70, 380, 100, 70, to="10 nador")

"""What the movies of level 5's underwater maze share (scenes 28-30 and 32-42; not 31).

The main timeline stands on frame 2 (labelled "mazeNN" for the road scripts). Its children:
- "ponorka", the submarine at its resting pose, with its body "telo" (authored y -6) and, in the body,
  the mouth "pusa";
- "tahadlo", the tow arm: its registration point is the anchor, its art runs 500 units along its own
  +y axis at scaleY 1; it is authored aimed at the mouth point the game computes (the mouth's position
  taken through the mouth's own transform), with the eye "oko" at that end;
- "travel", the steering arrow, hidden, its tip at its registration point, pointing left at rotation 0;
- the creatures "b1" ... "bN" (short loops; every third one has a body clip "telo" of its own).
Scenes 34, 35, 38, 39 and 42 never place the arm, so they have no "tahadlo" and no "oko".

A scene module:

    from level05 import maze

    def build(m):
        maze.build(m, 28, creatures=7, mouth_offset=43, pose=(480, 350))
"""

from __future__ import annotations

import math

from scenemovie.movie import Movie, Timeline

MAZE_FRAME = 2
BODY_Y = -6
MOUTH = (-70, 8)
ARM_LENGTH = 500
CREATURE_FRAMES = 12
CREATURE_BODY_FRAMES = 8
ARROW = [(0, 0), (48, -24), (48, 24)]
WATER = "#2B5F75"


def mouth_point(pose: tuple[float, float], offset: int) -> tuple[float, float]:
    """Where the game puts the arm's end: the mouth's (x, y + offset) mapped through the mouth clip's
    own transform (so its position counts twice), in scene coordinates."""
    mx, my = MOUTH
    return pose[0] + 2 * mx, pose[1] + BODY_Y + 2 * my + offset


def arm_pose(anchor, target) -> dict:
    """The rotation and scaleY that make the arm reach from `anchor` to `target`."""
    dx, dy = target[0] - anchor[0], target[1] - anchor[1]
    rotation = math.degrees(math.atan2(dy, dx)) - 90
    rotation = (rotation + 180) % 360 - 180
    return {"rotation": round(rotation, 3), "scaleY": round(math.hypot(dx, dy) / ARM_LENGTH, 4)}


def submarine(m: Movie, t: Timeline, pose: tuple[float, float]) -> Timeline:
    ponorka = t.clip("ponorka", *pose, art=False)
    telo = ponorka.clip("telo", 0, BODY_Y, art=False)
    telo.ellipse(-110, -45, 220, 90, "#E0A458")
    telo.rect(-40, -75, 80, 34, "#C2853D")
    telo.text("ponorka", -30, -10, 80, 16, size=11)
    telo.clip("pusa", *MOUTH, w=18, h=12, fill="#7A2E1F")
    return ponorka


def tow_arm(m: Movie, t: Timeline, pose, anchor, offset: int, tip_eye: bool = False) -> None:
    """The arm aimed at the mouth point and the eye there; with `tip_eye` the arm also carries an eye
    "oko" of its own at its tip (0, 500), as scene 41's tentacle does before it is fastened."""
    end = mouth_point(pose, offset)
    arm = t.clip("tahadlo", *anchor, art=False, **arm_pose(anchor, end))
    arm.rect(-6, 0, 12, ARM_LENGTH, "#8E5572")
    if tip_eye:
        _eye(arm.clip("oko", 0, ARM_LENGTH, art=False))
    _eye(t.clip("oko", *end, art=False))


def _eye(eye: Timeline) -> None:
    eye.circle(0, 0, 16, "#F6F5AE").circle(4, 0, 6, "#1B1B1B")


def arrow(m: Movie, t: Timeline) -> None:
    travel = t.clip("travel", 480, 300, art=False, visible=False, alpha=0)
    travel.polygon(ARROW, "#FFFFFF")


def creatures(m: Movie, t: Timeline, count: int, pose) -> list[str]:
    """b1 ... b<count> on a loose grid inside the stage, kept clear of the submarine."""
    names = []
    spots = [(x, y) for y in range(150, 480, 70) for x in range(170, 820, 80)
             if abs(x - pose[0]) > 150 or abs(y - pose[1]) > 90]
    step = max(1, len(spots) // count)
    for i in range(1, count + 1):
        x, y = spots[((i - 1) * step) % len(spots)]
        b = t.clip(f"b{i}", x, y, frames=CREATURE_FRAMES, art=False)
        b.place(None, _creature_art(m), tween=True).key(CREATURE_FRAMES // 2, y=-6, tween=True) \
            .key(CREATURE_FRAMES, y=0)
        if i % 3 == 0:
            body = b.clip("telo", 0, 0, frames=CREATURE_BODY_FRAMES, art=False)
            body.place(None, _creature_art(m, "#F4D35E", 5), tween=True) \
                .key(CREATURE_BODY_FRAMES, rotation=90)
        names.append(f"b{i}")
    return names


def _creature_art(m: Movie, fill: str = "#9BC53D", size: float = 12) -> str:
    sid = f"mazeCreature{fill}{size}"
    if sid not in m.symbols:
        m.symbol(sid, kind="shape").ellipse(-size, -size * 0.6, 2 * size, 1.2 * size, fill)
    return sid


def build(m: Movie, scene: int, creatures_count: int, mouth_offset: int | None = None,
          pose: tuple[float, float] = (480, 320), anchor: tuple[float, float] | None = None,
          tip_eye: bool = False, beneath=None) -> Timeline:
    """A maze scene's movie; `mouth_offset` None: the scene has no arm. `beneath(m, t)` adds the
    scene's own children between the creatures and the submarine (drawn under the arm)."""
    m.title(f"Level 5, scene {scene}: underwater maze")
    t = m.root
    water = m.symbol("mazeWater", kind="shape")
    water.rect(0, 0, 960, 600, WATER, 0.45)
    t.place(None, water)
    t.frames(MAZE_FRAME)
    t.label(f"maze{scene}", MAZE_FRAME).stop(MAZE_FRAME)
    creatures(m, t, creatures_count, pose)
    if beneath:
        beneath(m, t)
    submarine(m, t, pose)
    if mouth_offset is not None:
        tow_arm(m, t, pose, anchor or (pose[0] + 230, pose[1] - 230), mouth_offset, tip_eye)
    arrow(m, t)
    return t

"""Level 5, scene 41: underwater maze, the tongue creature's scene west of 29 (tools/level05/maze.py).

The tongue creature sits left of the submarine, clear of the creatures and of the exits' edges:
- "jazylka", the creature stretched by the pull, driven frame by frame over its 50 frames (1 at rest,
  50 fully stretched; stopped on its first frame);
- "jazylkaAnim", the same creature idling, a short loop drawn over it;
- "button", the hot spot that grabs it.
Its tentacle is the tow arm "tahadlo", pivoting at the creature's mouth (PIVOT), with an eye "oko" of its
own at its tip; the scene's "oko" is the tow arm's eye once the arm is won. A finger that brings the tip
within 50 units of the mouth point (the mouth 50 lower, through its own transform: MOUTH_POINT at rest)
fastens it.
"""

from scenemovie.movie import Movie, Timeline

from level05 import maze

POSE = (560, 330)
PIVOT = (290, 300)
CREATURE = (250, 300)
STRETCH_FRAMES = 50
IDLE_FRAMES = 12
MOUTH_POINT = maze.mouth_point(POSE, 50)


def _creature(m: Movie, t: Timeline) -> None:
    body = m.symbol("jazylkaBody", kind="shape")
    body.ellipse(-45, -30, 90, 60, "#C05299").circle(-15, -10, 6, "#1B1B1B").ellipse(30, -8, 20, 16, "#7A1F5C")
    stretched = t.clip("jazylka", *CREATURE, frames=STRETCH_FRAMES, art=False)
    stretched.stop(1)
    # The pull draws the creature out towards its tentacle.
    stretched.place(None, body, tween=True).key(STRETCH_FRAMES, scaleX=1.5, x=20)
    idle = t.clip("jazylkaAnim", *CREATURE, frames=IDLE_FRAMES, art=False)
    idle.place(None, body, tween=True).key(IDLE_FRAMES // 2, scaleY=0.9, y=3, tween=True) \
        .key(IDLE_FRAMES, scaleY=1)
    t.hotspot("button", CREATURE[0] - 60, CREATURE[1] - 50, 110, 100)


def build(m: Movie) -> None:
    maze.build(m, 41, 5, mouth_offset=31, pose=POSE, anchor=PIVOT, tip_eye=True, beneath=_creature)

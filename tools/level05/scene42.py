"""Level 5, scene 42: underwater maze, the seed's pocket below 38; no arm (tools/level05/maze.py).

Below the creatures, away from the top edge that steers back to 38, lie three small water insects
"plostice1" ... "plostice3" and the seed "pecka". An insect has 18 frames: it rests on 1, flinches on
2-4 (held on 4 while the finger stays), settles back on 5-18; its child "button" takes the finger. The
seed's holder "pecka" has the seed's art "pecka" and its tap target "button" above it."""

from scenemovie.movie import Movie, Timeline

from level05 import maze

INSECT_FRAMES = 18
INSECT_HOLD = 4
INSECTS = [(200, 520), (330, 545), (690, 525)]
SEED = (820, 470)


def insect(m: Movie, t: Timeline, name: str, x: float, y: float) -> None:
    clip = t.clip(name, x, y, frames=INSECT_FRAMES, art=False)
    body = m.symbol(m.unique_id(f"{clip.sid}.body"), kind="shape")
    body.ellipse(-22, -9, 44, 18, "#4E6E58").circle(18, 0, 5, "#1B1B1B")
    clip.place(None, body).key(2, tween=True).key(INSECT_HOLD, y=-14, rotation=-12) \
        .key(INSECT_HOLD + 1, y=-14, rotation=-12, tween=True).key(INSECT_FRAMES, y=0, rotation=0)
    clip.hotspot("button", -30, -30, 60, 45, label=name)


def seed(m: Movie, t: Timeline) -> None:
    holder = t.clip("pecka", *SEED, art=False)
    art = holder.clip("pecka", 0, 0, art=False)
    art.ellipse(-12, -16, 24, 32, "#F4A259").ellipse(-5, -10, 8, 12, "#FCE1B6")
    holder.hotspot("button", -25, -25, 50, 50, label="pecka")


def build(m: Movie) -> None:
    t = maze.build(m, 42, 8)
    for n, (x, y) in enumerate(INSECTS, start=1):
        insect(m, t, f"plostice{n}", x, y)
    seed(m, t)

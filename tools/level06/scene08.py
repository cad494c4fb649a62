"""Level 6, scene 8: the last shooting fight and the boss.

The fight starts at frame 3; "start19", "start20" and "startHorda" set the monsters on, and each moves to
the lantern along the main timeline, reaching it at its collision label "cN". The horde's part ends at
"gotoSeminko1"; there the boss fight begins ("papula", "ulek", the attack "utok", "c18"), then the seed
after the boss "gotoSeminko2", the lantern a step brighter ("lSvetloPlus"), the exit "exit" and "end".
The seed skips ahead from "gotoSeminko2" by at most a fifth of the boss fight, which stays short of
"lSvetloPlus".

Small monsters (50 frames): alive on frame 1, their death on 2 ... 49, dead on 50. The boss "z18" (100
frames: alive on 1, its death on 2 ... 99, dead on 100) has its body "telo" (600 frames, set going at
"papula") and the seventeen eyes "oci.o1" ... "oci.o17"."""

import math

from scenemovie.movie import Movie

from level06.lantern import lantern
from level06.shooting import eyes, fade, shots

STEM = "6_08"

START19 = 8
START20 = 14
HORDE = 30
COLLISION = {19: 120, 20: 130, **{k: 250 + 8 * k for k in range(1, 18)}}
SEED1 = 360
PAPULA = SEED1 + 5
ULEK = SEED1 + 20
UTOK = 600
COLLISION[18] = UTOK + 20
SEED2 = 640
LIGHT_UP = 700
EXIT = 720
END = 740
SMALL = 50
BOSS = 100
BOSS_BODY = 600
LANTERN = (480, 520)
BOSS_PLACE = (480, 150)


def horde_place(k: int) -> tuple[float, float]:
    """Monster k's start: the nineteen on an arc 260 away from the lantern."""
    order = [k for k in range(1, 21) if k != 18]
    angle = math.radians(165 - 150 * order.index(k) / 18)
    return round(LANTERN[0] + 260 * math.cos(angle)), round(LANTERN[1] - 260 * math.sin(angle))


def build(m: Movie) -> None:
    m.title("Level 6, scene 8: the horde and the boss")
    t = m.root
    t.frames(END)
    t.label("start19", START19).label("start20", START20).label("startHorda", HORDE)
    for k, frame in COLLISION.items():
        t.label(f"c{k}", frame)
    t.label("gotoSeminko1", SEED1).label("papula", PAPULA).label("ulek", ULEK).label("utok", UTOK)
    t.label("gotoSeminko2", SEED2).label("lSvetloPlus", LIGHT_UP)
    t.label("exit", EXIT).label("end", END).stop(END)

    shots(m, t, *LANTERN)
    small = m.symbol("zlounSmall", frames=SMALL)
    small.stop(1, SMALL)
    shape = m.symbol("zlounSmallShape", kind="shape")
    shape.ellipse(-12, -12, 24, 24, "#8AC926")
    small.place(None, shape, at=(1, 30), tween=True).key(2, tween=True).key(30, scaleX=0.1, scaleY=0.1, alpha=0.2)
    for k in range(1, 21):
        if k == 18:
            continue
        start = {19: START19, 20: START20}.get(k, HORDE)
        p = t.place(f"z{k}", small, *horde_place(k))
        p.key(start, tween=True).key(COLLISION[k], x=LANTERN[0], y=LANTERN[1])

    boss = m.symbol("boss", frames=BOSS)
    boss.stop(1, BOSS)
    body = boss.clip("telo", frames=BOSS_BODY, art=False)
    body.stop(1, BOSS_BODY)
    mouth = m.symbol("bossMouth", kind="shape")
    mouth.ellipse(-30, 10, 60, 30, "#3D0C02")
    body.place(None, mouth, tween=True).key(BOSS_BODY // 2, scaleY=2, tween=True).key(BOSS_BODY, scaleY=1)
    bulk = m.symbol("bossBulk", kind="shape")
    bulk.circle(0, 0, 60, "#6A4C93")
    boss.place(None, bulk, at=(1, BOSS - 20), tween=True).key(BOSS - 20, scaleX=0.1, scaleY=0.1, alpha=0.2)
    oci = boss.clip("oci", art=False)
    eyes(m, oci, [f"o{k}" for k in range(1, 18)], radius=50)
    p = t.place("z18", boss, *BOSS_PLACE)
    p.key(SEED1 + 1, tween=True).key(COLLISION[18], x=LANTERN[0], y=LANTERN[1])

    lantern(m, t, "l2", *LANTERN, telo=False)
    t.hotspot("seminkoButton", 420, 320, 120, 80, visible=False)
    t.exit("button1", 830, 480, 120, 110, to="1")
    fade(m, t)

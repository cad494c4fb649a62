"""Level 3, scene 4: the dead end with the dandelion and its ball of 19 seeds.

The first arrival walks in on the main timeline from frame 2 (its cues "bumSound" and "ulekSound")
to "04-z-03-do-04Aend"; later arrivals and the way back walk on the clip `run`. The dandelion's
frames 2-100 bend its stalk from one side to the other as the finger's x goes; 50 is the rest pose
(frame 1 shows it too). Its seeds "padacky.p1" ... "p19" ring the head "koule"."""

import math

from scenemovie.movie import Movie

from level03.firstroad import PARTY, party, run_clip

STEM = "3_04"
ARRIVAL = (2, 30)
ARRIVAL_CUES = {"bumSound": 8, "ulekSound": 20}
RUN = 32
REST = 33
B_END = 34
P3 = (40, 420)
WALKS = [("04-z-03-do-04B", 10, 25, P3, PARTY), ("04-z-04-do-03", 30, 45, PARTY, P3)]
STALK = (410, 470)
HEAD_Y = -180
SEEDS = 19
POSES = 100
REST_POSE = 50


def build(m: Movie) -> None:
    m.title("Level 3, scene 4: the dandelion")
    t = m.root
    t.frames(B_END)
    t.label("04-z-03-do-04Aend", ARRIVAL[1]).labels(ARRIVAL_CUES)
    party(m, t, *P3, at=ARRIVAL, tween=True).key(ARRIVAL[1], x=PARTY[0], y=PARTY[1])
    t.label("run", RUN).stop(RUN)
    t.label("04-rozcesti01", REST).stop(REST)
    party(m, t, *PARTY, at=REST)
    t.label("04-z-03-do-04Bend", B_END).stop(B_END)

    t.clip("vetev01", 480, 60, w=900, h=50, fill="#6E8B3D")
    t.exit("button3", 10, 340, 100, 180, to="3")
    pampeliska = t.clip("pampeliska", *STALK, frames=POSES, art=False)
    pampeliska.stop(1)
    stalk = m.symbol("stalk", kind="shape")
    stalk.rect(-4, HEAD_Y, 8, -HEAD_Y, "#7DA453")
    pampeliska.place(None, stalk, tween=False).key(2, rotation=-40, tween=True).key(
        REST_POSE, rotation=0, tween=True).key(POSES, rotation=40)
    pampeliska.hotspot("drag", -30, HEAD_Y + 40, 60, -HEAD_Y - 40)
    koule = pampeliska.clip("koule", 0, HEAD_Y, art=False)
    koule.circle(0, 0, 16, "#D4AC0D")
    padacky = pampeliska.clip("padacky", 0, HEAD_Y, art=False)
    for n in range(1, SEEDS + 1):
        angle = 2 * math.pi * (n - 1) / SEEDS
        seed = padacky.clip(f"p{n}", round(34 * math.cos(angle), 1), round(34 * math.sin(angle), 1),
                            art=False)
        seed.rect(-2, -2, 14, 4, "#FDFEFE", line={"width": 1, "color": "#7F8C8D"})
    pampeliska.hotspot("kouleButton", -40, HEAD_Y - 40, 80, 80)
    run_clip(m, t, WALKS, WALKS[-1][2])

"""Level 5, scene 5: the gunner's dead end ("slepa01"), beside the circus clearing of scene 4 ("bulva").

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk; the party rests at
the crossroads "slepa01-krizovatka" (frame 3) or at the cannon "slepa01-krizovatka02" (frame 4). The
scene's own animations follow, each from its label to its closing label: the gunner's story told at
the crossroads ("strelec-pribeh") and at the cannon ("strelec-pribeh2"), drawn on the main timeline
with a gunner of its own (so the gunner clip must hide meanwhile), the walk to the cannon ("delo03"),
the empty pull ("zatahnuti-delo01") and the shot ("zatahnuti-delo02").

The gunner "delostrelec" is a clip of 430 frames stopped on 1: the helmet put on at the crossroads
(2-181), at the cannon (182-374), sitting in the cannon (375) and the flight (376-430). The tap areas
"strelecButton" (the gunner, also the helmet's drop target) and "deloButton" (the cannon), the exits
"button4" (to scene 4) and "gotoDeloButton" (the walk to the cannon), lanterns "l1" ... "l7"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_05"
RUN = 2
CROSSROADS = 3
CANNON = 4
ANIMATIONS = [("strelec-pribeh", 10, 40), ("strelec-pribeh2", 45, 75), ("delo03", 80, 100),
              ("zatahnuti-delo01", 105, 125), ("zatahnuti-delo02", 130, 150)]
LAST = 150
GUNNER_FRAMES = 430
HELMET_AT_CROSSROADS = (2, 181)
HELMET_AT_CANNON = (182, 374)
IN_CANNON = 375
FLIGHT_END = 430
WALK = 16
CROSSROADS_POINT = (560, 450)
CANNON_POINT = (330, 450)
BULVA = (940, 430)
GUNNER = (640, 380)
CANNON_MOUTH = (260, 360)
LANTERNS = [(90 + 120 * i, 90 + 30 * (i % 2)) for i in range(7)]
POLLEN = [("p1_1", 175), ("p1_2", 200), ("p2_3", 185), ("p2_4", 103), ("p3_5", 180), ("p3_6", 15),
          ("p4_7", 1), ("p4_8", 250)]


def gunner(m: Movie, t) -> None:
    """The gunner's clip, placed at GUNNER: he walks to the cannon and climbs in, sits, flies."""
    g = t.clip("delostrelec", *GUNNER, frames=GUNNER_FRAMES, art=False)
    g.stop(1)
    body = m.symbol("gunnerBody05", kind="shape")
    body.rect(-20, -70, 40, 70, "#556B2F").circle(0, -82, 14, "#E0B48A")
    helmet = m.symbol("gunnerHelmet05", kind="shape")
    helmet.rect(-16, -100, 32, 12, "#8C6D46")
    inside = (CANNON_MOUTH[0] - GUNNER[0], CANNON_MOUTH[1] - GUNNER[1])
    p = g.place(None, body, tween=True)
    for first, last in (HELMET_AT_CROSSROADS, HELMET_AT_CANNON):
        p.key(first, x=0, y=0, scaleX=1, scaleY=1, tween=True).key(last, x=inside[0], y=inside[1], scaleX=0.6,
                                                                    scaleY=0.6)
    p.key(IN_CANNON, x=inside[0], y=inside[1], scaleX=0.6, scaleY=0.6, tween=True) \
        .key(FLIGHT_END, x=inside[0] + 900, y=inside[1] - 500)
    g.place(None, helmet, at=(HELMET_AT_CROSSROADS[0] + 60, HELMET_AT_CROSSROADS[1]), x=inside[0] / 2,
            y=inside[1] / 2)
    g.place(None, helmet, at=(HELMET_AT_CANNON[0] + 60, HELMET_AT_CANNON[1]), x=inside[0] / 2,
            y=inside[1] / 2)
    g.place(None, helmet, at=(IN_CANNON, FLIGHT_END), x=inside[0], y=inside[1], scaleX=0.6, scaleY=0.6)
    g.text("delostrelec", -40, 0, 80, 16, size=10)


def build(m: Movie) -> None:
    m.title("Level 5, scene 5: the gunner's dead end")
    t = m.root
    t.frames(LAST)
    t.label("run", RUN).stop(RUN)
    t.label("slepa01-krizovatka", CROSSROADS).stop(CROSSROADS)
    t.label("slepa01-krizovatka02", CANNON).stop(CANNON)
    common.party(m, t, *CROSSROADS_POINT, at=CROSSROADS)
    common.party(m, t, *CANNON_POINT, at=CANNON)
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last)
    # The story draws the gunner on the main timeline: the clip hides while it plays.
    story = m.symbol("storyGunner05", kind="shape")
    story.rect(-20, -70, 40, 70, "#6B8E23").circle(0, -82, 14, "#E0B48A")
    for (_name, first, last), point in zip(ANIMATIONS[:2], (CROSSROADS_POINT, CANNON_POINT)):
        t.place("pribehStrelec", story, *GUNNER, at=(first, last), tween=True).key(
            (first + last) // 2, x=GUNNER[0] - 40, tween=True).key(last, x=GUNNER[0])
        common.party(m, t, *point, at=(first, last))
    _name, first, last = ANIMATIONS[2]
    common.party(m, t, *CROSSROADS_POINT, at=(first, last), tween=True).key(last, x=CANNON_POINT[0],
                                                                            y=CANNON_POINT[1])
    for _name, first, last in ANIMATIONS[3:]:
        common.party(m, t, *CANNON_POINT, at=(first, last), tween=True).key(
            (first + last) // 2, x=CANNON_POINT[0] - 40, tween=True).key(last, x=CANNON_POINT[0])
    cannon = m.symbol("cannon05", kind="shape")
    cannon.rect(-60, -30, 140, 60, "#3B3B3B").circle(-30, 30, 22, "#5D4037")
    t.place("delo", cannon, CANNON_MOUTH[0] + 20, CANNON_MOUTH[1] + 40, rotation=-20)
    common.lanterns(m, t, LANTERNS)
    common.pollen(m, t, POLLEN)
    gunner(m, t)
    common.swarm(m, t, (460, 330))
    common.run_clip(m, t, [
        ("slepa01-z-bulva-do-slepa", WALK, BULVA, CROSSROADS_POINT),
        ("slepa01-z-slepa-do-bulva", WALK, CROSSROADS_POINT, BULVA),
        ("slep-z-del-do-bulva", WALK, CANNON_POINT, BULVA),
    ])
    t.hotspot("strelecButton", GUNNER[0] - 50, GUNNER[1] - 110, 100, 120)
    t.hotspot("deloButton", CANNON_MOUTH[0] - 70, CANNON_MOUTH[1] - 20, 150, 100)
    t.exit("gotoDeloButton", 360, 470, 110, 90, to="delo")
    t.exit("button4", 850, 330, 100, 180, to="4 bulva")

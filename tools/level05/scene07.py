"""Level 5, scene 7: the crossroads "roz03" with the chameleon and the raspberry bush.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "roz03-krizovatka" (frame 3). The feather sequence follows: "roz03-chameleon-pirko" (the party
reacts to the chameleon's feather), "pylLampionEnd" inside it and "roz03-chameleon-pirkoend". The exits
"button2", "button11" and "button17" lead to "roz01", "bunky" and "kyklop".

The chameleon "chameleon" rests on frame 1 with its tap area "button"; its catch runs from
"chameleon-muska-uspech" over "chameleon-muska-chyti" to "chameleon-muska-uspechend", its snap at the
feather from "chameleon-pirko" (with the sound cues "vyplaziSound", "chytiPirkaSound",
"vyplivnePirkaSound") to "roz03-chameleon-pirkoend", its spitting from "chameleon-vyplivnuti-pecka" over
"chameleon-vyplivnuti-akce" to "chameleon-vyplivnuti-peckaend". Its six flies "u1" ... "u6" rest on
frame 1 (children "button" and "moucha") and fly to their end frames (FLIES), passing the chameleon's
mouth between their reach frames; its seed "pecka" falls to frame 58, where it lies (child "button"),
and flies to the panel by frame 99. The bush "malinovec" rests on frame 1, "stop1", "stop2" and
"stop3" and goes back by "gotoStart" (child "button")."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_07"
RUN = 2
REST = 3
PIRKO = 4
SWARM_END = 12
PIRKO_END = 28
WALK = 16
CROSSING = (480, 450)
PLACES = {"roz01": (20, 430), "bunky": (940, 430), "kyklop": (480, 590)}
EXITS = {"button2": ("roz01", 2, (10, 340)), "button11": ("bunky", 11, (850, 340)),
         "button17": ("kyklop", 17, (430, 510))}
LANTERNS = [(40 + 42 * i, 40 + 30 * (i % 4)) for i in range(21)]
POLLEN = [("p1_1", 175), ("p1_2", 200), ("p2_3", 185), ("p2_4", 2), ("p2_5", 203), ("p3_6", 60),
          ("p3_7", 180), ("p4_8", 2), ("p4_9", 250)]

# The chameleon's own timeline.
CHAMELEON_LABELS = {
    "chameleon-muska-uspech": 10, "chameleon-muska-chyti": 18, "chameleon-muska-uspechend": 26,
    "chameleon-muska-neuspechend": 30,
    "chameleon-pirko": 32, "vyplaziSound": 34, "chytiPirkaSound": 38, "vyplivnePirkaSound": 46,
    "roz03-chameleon-pirkoend": 54,
    "chameleon-vyplivnuti-pecka": 60, "chameleon-vyplivnuti-akce": 66, "chameleon-vyplivnuti-peckaend": 74,
}
CHAMELEON_FRAMES = 74
CHAMELEON_AT = (300, 300)
MOUTH = (60, -10)
# Each fly: its end frame, the frames it stands by the mouth (reach, out of reach; None: never) and
# where it rests, relative to the chameleon.
FLIES = {
    "u1": (298, (110, 160), (220, -120)),
    "u2": (415, (106, 156), (300, -40)),
    "u3": (241, None, (120, -180)),
    "u4": (183, (25, 45), (180, 60)),
    "u5": (260, None, (360, 100)),
    "u6": (305, (80, 160), (260, -200)),
}
SEED_FRAMES = 99
SEED_LIES = 58
SEED_GROUND = (40, 110)
SEED_PANEL = (500, -300)
# The bush's rests.
BUSH_STOPS = {"stop1": 20, "stop2": 40, "stop3": 60}
BUSH_FRAMES = 80
BUSH_AT = (720, 260)


def fly(m: Movie, c, name: str, end: int, reach, rest) -> None:
    """A fly: resting on frame 1, out and back to its rest by `end`; by the mouth over `reach`."""
    f = c.clip(name, *rest, frames=end, art=False)
    f.stop(1)
    body = m.symbol(m.unique_id(f"{name}Body"), kind="shape")
    body.circle(0, 0, 8, "#37474F")
    moucha = f.place("moucha", body, tween=True)
    far = (rest[0] + 80, rest[1] - 60)
    if reach:
        mouth_x, mouth_y = MOUTH[0] - rest[0], MOUTH[1] - rest[1]
        moucha.key(reach[0], x=mouth_x, y=mouth_y).key(reach[1] - 1, x=mouth_x, y=mouth_y, tween=True)
    moucha.key(end // 2 if not reach or end // 2 > reach[1] else reach[1], x=far[0] - rest[0], y=far[1] - rest[1],
               tween=True).key(end, x=0, y=0)
    f.hotspot("button", -20, -20, 40, 40)


def chameleon(m: Movie, t) -> None:
    c = t.clip("chameleon", *CHAMELEON_AT, frames=CHAMELEON_FRAMES, w=140, h=90, fill="#4CAF50")
    c.labels(CHAMELEON_LABELS).stop(1)
    tongue = m.symbol("chameleonTongue07", kind="shape")
    tongue.rect(0, -4, 100, 8, "#E91E63")
    c.place(None, tongue, *MOUTH, at=(CHAMELEON_LABELS["chameleon-muska-uspech"],
                                      CHAMELEON_LABELS["chameleon-muska-uspechend"]))
    feather = m.symbol("chameleonFeather07", kind="shape")
    feather.ellipse(-6, -20, 12, 40, "#FFFFFF")
    c.place(None, feather, MOUTH[0] + 60, MOUTH[1] - 80, at=(CHAMELEON_LABELS["chameleon-pirko"],
                                                          CHAMELEON_LABELS["roz03-chameleon-pirkoend"]),
            tween=True).key(CHAMELEON_LABELS["chytiPirkaSound"], x=MOUTH[0], y=MOUTH[1])
    c.hotspot("button", -70, -45, 140, 90)
    for name, (end, reach, rest) in FLIES.items():
        fly(m, c, name, end, reach, rest)
    seed = c.clip("pecka", *MOUTH, frames=SEED_FRAMES, art=False)
    seed.stop(SEED_LIES, SEED_FRAMES)
    stone = m.symbol("peckaStone07", kind="shape")
    stone.circle(0, 0, 12, "#8D6E63")
    seed.place(None, stone, tween=True).key(SEED_LIES, x=SEED_GROUND[0], y=SEED_GROUND[1]) \
        .key(SEED_LIES + 1, x=SEED_GROUND[0], y=SEED_GROUND[1], tween=True) \
        .key(SEED_FRAMES, x=SEED_PANEL[0], y=SEED_PANEL[1])
    seed.hotspot("button", SEED_GROUND[0] - 20, SEED_GROUND[1] - 20, 40, 40, at=SEED_LIES)


def bush(m: Movie, t) -> None:
    b = t.clip("malinovec", *BUSH_AT, frames=BUSH_FRAMES, art=False)
    b.labels(BUSH_STOPS).label("gotoStart", BUSH_FRAMES).stop(*BUSH_STOPS.values())
    leaves = m.symbol("malinovecLeaves07", kind="shape")
    leaves.ellipse(-60, -40, 120, 80, "#C2185B")
    p = b.place(None, leaves, tween=True)
    for i, frame in enumerate(BUSH_STOPS.values(), start=1):
        p.key(frame, x=-30 * i, scaleX=1 - 0.2 * i, tween=True)
    p.key(BUSH_FRAMES, x=0, scaleX=1)
    b.text("malinovec", -30, -8, 60, 16, size=10)
    b.hotspot("button", -60, -40, 120, 80)


def build(m: Movie) -> None:
    m.title("Level 5, scene 7: the crossroads with the chameleon")
    t = m.root
    t.frames(PIRKO_END)
    t.label("run", RUN).stop(RUN)
    t.label("roz03-krizovatka", REST).stop(REST)
    t.walk("roz03-chameleon-pirko", PIRKO, PIRKO_END)
    t.label("pylLampionEnd", SWARM_END)
    common.party(m, t, *CROSSING, at=REST)
    common.party(m, t, *CROSSING, at=(PIRKO, PIRKO_END), tween=True).key(SWARM_END, y=CROSSING[1] - 30, tween=True) \
        .key(PIRKO_END, y=CROSSING[1])
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN)
    bush(m, t)
    chameleon(m, t)
    common.swarm(m, t, (480, 380), frames=(REST, PIRKO_END))
    walks = []
    for place, point in PLACES.items():
        walks.append((f"roz03-z-{place}-do-roz03", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"roz03-z-roz03-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

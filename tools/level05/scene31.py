"""Level 5, scene 31: the surfacing place ("vod05") with Burak, three pumpkins and the beetle race.

The main timeline: the submarine surfaces from the maze scene 35 ("vod09") over "vod05-zvod09-do-vod05"
(the hatch opens at "poklop") and the party rests on "vod05-krizovatka01" (stopped). After it, each
stopped on its closing label: the dive back to scene 35 "vod05-zvod05-do-vod09", Burak refusing his
helmet "vod05-prilba01", the race panel coming up "vod05-hra01", the party cheering "skupinkaRadost"
... "vod05-skupinka-vyhraend" and Burak's own cheer "burakRadost" ... "vod05-burak-vyhraend". A frame
is left free before "vod05-prilba01" and "skupinkaRadost", which the scene plays from.

The submarine "ponorka" has its body "telo": 1-79 surfacing, 80-120 diving (the scene stops it at 79
and 120). Burak "burak" wears his helmet "prilba"; his reaction "burakRadost" (with its own helmet
"prilba") jumps over frames 1-17, and played on the helmet flies off from 23 and lands at 81 where the
lying helmet "prilba" of the scene lies; that one flies up to the panel over 2-34. The pumpkins
"dyne1" ... "dyne3" shoot over 2-19 (their tap areas "button"; the scene re-arms them at 20).

The race panel "hra", centred on the stage, is placed from the rest to the end of the timeline, so the
one instance serves every race of a visit: hidden on the timeline except over "vod05-hra01" ...
"vod05-hra01end". Its own timeline waits on frame 1, comes up by 24, shows the red light from 25 and
the green one ("zelena") from 99, and stops on 100, the racing frame. Inside it the ring between radius
110 and 200 around its origin, the way-point markers z1_0 ... z1_11 (radius 160) and z2_0 ... z2_11
(radius 190), clockwise from the top 30 degrees apart, the player's beetle "brouk" and Burak's
"broukBurak" (each "telo" with "nohy") near the top, and the lever "paka" at the origin with its knob
"paka" and the knob's shadow "stin". The race's close label "closeText" and its tap area "closeButton"
are on the race frames only."""

import math

from scenemovie.movie import Movie

from level05 import common

STEM = "5_31"
ARRIVAL = ("vod05-zvod09-do-vod05", 2, 41)
POKLOP = 30
REST = 42
DIVE = ("vod05-zvod05-do-vod09", 44, 84)
PRILBA = ("vod05-prilba01", 87, 112)
HRA = ("vod05-hra01", 114, 127)
SKUPINKA = ("skupinkaRadost", 130, 160)
BURAK_RADOST = ("burakRadost", 163, 180)
LAST = BURAK_RADOST[2]

TELO_FRAMES = 120
SURFACED = 79
DIVE_FROM = 80
REACTION_FRAMES = 85
HELMET_FLIES = 23
HELMET_LANDS = 81
LYING_FRAMES = 40
LYING_GONE = 34
PUMPKIN_FRAMES = 24
PUMPKIN_SHOT = (2, 19)

PANEL = (480, 300)
PANEL_FRAMES = 100
PANEL_UP = 24
RED = 25
GREEN = 99
RING = (110, 200)
MARKER_RADII = {1: 160, 2: 190}
# Start poses in the panel: the player's beetle on the inside of the upper-left quarter, Burak's
# further out, both facing clockwise.
BROUK = (-110, 125)
BROUK_BURAK = (-100, 175)

BURAK = (150, 330)
LYING_HELMET = (330, 520)
SUBMARINE = (800, 400)
PARTY_REST = (640, 470)
PUMPKINS = [(60, 520), (200, 560), (900, 540)]


def polar(angle: float, radius: float) -> tuple[float, float]:
    a = math.radians(angle)
    return round(radius * math.cos(a), 2), round(radius * math.sin(a), 2)


def submarine(m: Movie, t) -> None:
    ponorka = t.clip("ponorka", *SUBMARINE, art=False)
    telo = ponorka.clip("telo", frames=TELO_FRAMES, art=False)
    hull = m.symbol("submarineHull", kind="shape")
    hull.ellipse(-110, -45, 220, 90, "#2E86AB")
    hull.rect(-20, -75, 40, 32, "#1B4965")
    telo.place(None, hull, y=140, tween=True).key(SURFACED, y=0).key(DIVE_FROM, y=0, tween=True) \
        .key(TELO_FRAMES, y=150)
    telo.text("telo", -20, -8, 60, 16, size=10)
    t.hotspot("ponorkaButton", SUBMARINE[0] - 110, SUBMARINE[1] - 80, 220, 140)


def burak(m: Movie, t) -> None:
    helmet = m.symbol("helmet05", kind="shape")
    helmet.ellipse(-26, -16, 52, 32, "#B0A8B9")
    body = m.symbol("burakBody", kind="shape")
    body.rect(-40, -60, 80, 120, "#845EC2")
    still = t.clip("burak", *BURAK, art=False)
    still.place(None, body)
    still.place("prilba", helmet, 0, -74)
    still.text("burak", -30, 0, 60, 16, size=10)
    joy = t.clip("burakRadost", *BURAK, frames=REACTION_FRAMES, art=False)
    joy.place(None, body, tween=True).key(9, y=-40, tween=True).key(17, y=0)
    landing = (LYING_HELMET[0] - BURAK[0], LYING_HELMET[1] - BURAK[1])
    joy.place("prilba", helmet, 0, -74, tween=True).key(9, y=-114, tween=True).key(17, y=-74) \
        .key(HELMET_FLIES, y=-74, tween=True).key(50, x=landing[0] / 2, y=-260, tween=True) \
        .key(HELMET_LANDS, x=landing[0], y=landing[1])
    joy.text("hura!", -30, 0, 60, 16, size=10)
    t.hotspot("prilbaButton", BURAK[0] - 40, BURAK[1] - 100, 80, 50)
    lying = t.clip("prilba", *LYING_HELMET, frames=LYING_FRAMES, art=False)
    lying.stop(1)
    lying.place(None, helmet, tween=True).key(LYING_GONE, y=-480, alpha=0)


def pumpkins(m: Movie, t) -> None:
    shell = m.symbol("pumpkinShell", kind="shape")
    shell.circle(0, 0, 34, "#F18F01")
    seed = m.symbol("pumpkinShot", kind="shape")
    seed.circle(0, 0, 8, "#C73E1D")
    for i, (x, y) in enumerate(PUMPKINS, start=1):
        d = t.clip(f"dyne{i}", x, y, frames=PUMPKIN_FRAMES, art=False)
        d.stop(1)
        d.place(None, shell)
        d.place(None, seed, at=PUMPKIN_SHOT, tween=True).key(PUMPKIN_SHOT[1], y=-420)
        d.hotspot("button", -34, -34, 68, 68)


def beetle(m: Movie, panel, name: str, pose: tuple[float, float], fill: str) -> None:
    angle, radius = pose
    x, y = polar(angle, radius)
    b = panel.clip(name, x, y, art=False, rotation=angle + 90)
    telo = b.clip("telo", frames=8, art=False)
    telo.ellipse(-16, -10, 32, 20, fill)
    nohy = telo.clip("nohy", frames=4, art=False)
    legs = m.symbol(m.unique_id(f"{name}Legs"), kind="shape")
    legs.rect(-10, -13, 4, 26, "#222222")
    nohy.place(None, legs, tween=True).key(3, x=8).key(4, x=0)


def race_panel(m: Movie, t) -> None:
    panel = m.symbol("racePanel", frames=PANEL_FRAMES)
    t.place("hra", panel, *PANEL, at=(REST, LAST), visible=False).key(HRA[1], visible=True) \
        .key(HRA[2] + 1, visible=False)
    panel.stop(1, PANEL_FRAMES)
    board = m.symbol("raceBoard", kind="shape")
    board.circle(0, 0, RING[1], "#5C4033")
    board.circle(0, 0, RING[0], "#CFE3C4")
    panel.place("deska", board, alpha=0, tween=True).key(PANEL_UP, alpha=1)
    dot = m.symbol("raceMarker", kind="shape")
    dot.circle(0, 0, 4, "#FFFFFF", 0.5)
    for r, radius in MARKER_RADII.items():
        for i in range(12):
            panel.place(f"z{r}_{i}", dot, *polar(-90 + 30 * i, radius))
    red = m.symbol("raceRed", kind="shape")
    red.circle(0, 0, 12, "#D62828")
    green = m.symbol("raceGreen", kind="shape")
    green.circle(0, 0, 12, "#2A9D8F")
    panel.place("cervena", red, 0, -60, at=(RED, GREEN - 1))
    zelena = panel.clip("zelena", 0, -60, at=(GREEN, PANEL_FRAMES), art=False)
    zelena.place(None, green)
    beetle(m, panel, "brouk", BROUK, "#E63946")
    beetle(m, panel, "broukBurak", BROUK_BURAK, "#6A4C93")
    lever = panel.clip("paka", art=False)
    shadow = lever.clip("stin", 5, 12, art=False)
    shadow.circle(0, 0, 16, "#000000", 0.3)
    knob = lever.clip("paka", art=False)
    knob.circle(0, 0, 16, "#F4D35E")
    t.clip("closeText", 850, 40, w=100, h=30, at=(HRA[1], HRA[2]))
    t.hotspot("closeButton", 900, 20, 50, 40, at=(HRA[1], HRA[2]))


def build(m: Movie) -> None:
    m.title("Level 5, scene 31: the surfacing place")
    t = m.root
    t.frames(LAST)
    t.label(ARRIVAL[0], ARRIVAL[1])
    t.label("poklop", POKLOP)
    t.label("vod05-krizovatka01", REST).stop(REST)
    for name, first, last in (DIVE, PRILBA, HRA):
        t.walk(name, first, last, stop_end=True)
    t.label(SKUPINKA[0], SKUPINKA[1]).label("vod05-skupinka-vyhraend", SKUPINKA[2]).stop(SKUPINKA[2])
    t.label(BURAK_RADOST[0], BURAK_RADOST[1]).label("vod05-burak-vyhraend", BURAK_RADOST[2]) \
        .stop(BURAK_RADOST[2])
    submarine(m, t)
    common.party(m, t, *SUBMARINE, at=(ARRIVAL[1], ARRIVAL[2]), tween=True) \
        .key(ARRIVAL[2], x=PARTY_REST[0], y=PARTY_REST[1])
    common.party(m, t, *PARTY_REST, at=(REST, DIVE[1] - 1))
    common.party(m, t, *PARTY_REST, at=(DIVE[1], DIVE[2]), tween=True).key(DIVE[2], x=SUBMARINE[0], y=SUBMARINE[1])
    common.party(m, t, *PARTY_REST, at=(DIVE[2] + 1, SKUPINKA[1] - 1))
    common.party(m, t, *PARTY_REST, at=(SKUPINKA[1], SKUPINKA[2]), tween=True) \
        .key(SKUPINKA[1] + 8, y=PARTY_REST[1] - 40, tween=True).key(SKUPINKA[1] + 16, y=PARTY_REST[1])
    common.party(m, t, *PARTY_REST, at=(SKUPINKA[2] + 1, LAST))
    burak(m, t)
    pumpkins(m, t)
    t.hotspot("hraButton", 400, 140, 160, 70, label="race")
    t.hotspot("hraButton2", 420, 440, 120, 60, label="beetles")
    race_panel(m, t)

"""Level 5, scene 10: the space crossroads "nador".

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a far-side walk; the near
side rests on "nador-krizovatka01" (3), its arrivals from "roz02", "roz05" and "roz06" play on the
main timeline (each with a beam cue "zachytiSound1" ... 3) and the big bang "nador-velky-tresk01"
(with "pylLampion") ends before the far side's rest "nador-krizovatka02". The exits "button3",
"button13", "button14" and "button15" lead to "roz02", the maze "bludiste", "roz05" and "roz06".

The growth "vesmir1" is placed so that a planet's position plus (480, 300) is its stage position: its
"nador" (a frame per landing, the landed planets "p1" ... "p6") and the stuck planets "vyprosteni1" ...
6 (41 frames: pulled over 1-30, released over 31-40, resting on 41). Open space "vesmir2" reveals its
sun and planets over "slunce", "p13", "p2", "p4", "p5", "p6" to "end"; each planet "pN" holds its clip
"pohyb" (planet 5: the moving wrapper "pohyb" with the planet "planetka"). The five party members
"lampion", "pirko", "houba", "vetev", "makovice" hold a "button" and the beam's stretch "tahani"
(201 frames) with the beam "paprsek" (5 frames); "hit" shows during a pull."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_10"
RUN = 2
NEAR = 3
ARRIVALS = [("nador-z-roz02-do-nador", 4, 14, "zachytiSound1", 8),
            ("nador-z-roz05-do-nador", 15, 25, "zachytiSound2", 19),
            ("nador-z-roz06-do-nador", 26, 36, "zachytiSound3", 30)]
BANG = 37
BANG_END = 57
PYL_LAMPION = 45
FAR = 58
WALK = 16
PLACE = (480, 470)
PLACES = {"roz02": (20, 420), "bludiste": (940, 420), "roz05": (300, 590), "roz06": (660, 590)}
EXITS = {"button3": ("roz02", 3, (10, 330)), "button13": ("bludiste", 13, (850, 330)),
         "button14": ("roz05", 14, (250, 510)), "button15": ("roz06", 15, (610, 510))}
LANTERNS = [(40 + 90 * (i % 10), 30 + 45 * (i // 10)) for i in range(30)]
POLLEN = [("p1_1", 10), ("p1_2", 205), ("p1_3", 200), ("p1_4", 250), ("p2_5", 185), ("p2_6", 133),
          ("p2_7", 200), ("p2_8", 103), ("p2_9", 32), ("p3_10", 15), ("p3_11", 180), ("p3_12", 55),
          ("p3_13", 220), ("p4_14", 50), ("p4_15", 150), ("p4_16", 195), ("p4_17", 1), ("p4_18", 8)]
GROWTH = (480, 300)
# The stuck planets on the stage, each pulled away in its own direction.
STUCK = [(560, 300), (540, 340), (440, 350), (520, 360), (400, 300), (420, 260)]
MEMBERS = {"lampion": (200, 260), "pirko": (330, 170), "houba": (630, 170), "vetev": (760, 260),
           "makovice": (150, 450)}
STRETCH_FRAMES = 201
PLANETS = {1: (180, 150), 2: (330, 120), 3: (480, 200), 4: (630, 120), 5: (780, 150), 6: (300, 300)}
V2_LABELS = {"slunce": 2, "p13": 4, "p2": 6, "p4": 8, "p5": 10, "p6": 12, "end": 20}


def planet(m: Movie, parent, number: int) -> None:
    p = parent.clip(f"p{number}", *PLANETS[number], art=False)
    if number == 5:
        wrapper = p.clip("pohyb", 0, 0, frames=20, art=False)
        clip = wrapper.clip("planetka", 0, 0, frames=60, w=70, h=70)
        clip.labels({"stop1": 10, "stop2": 20, "pejsek": 25, "raketa": 30, "end": 40})
    else:
        clip = p.clip("pohyb", 0, 0, frames=50, w=70, h=70)
        if number == 1:
            clip.labels({"stop1": 10, "stop2": 20, "gotoStart": 30})
        elif number in (2, 4):
            clip.labels({"stop1": 10, "stop2": 20, "end": 30})
        elif number == 3:
            clip.labels({"stop1": 10, "stop2": 20})
        else:
            clip.labels({"stop1": 10, "stop2": 20, "gotostop1": 30})
    if number in (2, 6):
        clip.hotspot("button1", -35, -35, 35, 70)
        clip.hotspot("button2", 0, -35, 35, 70)
    else:
        clip.hotspot("button", -35, -35, 70, 70)
    if number == 3:
        for k in range(1, 11):
            clip.clip(f"ovce{k}", -60 + 12 * k, 45, frames=30, w=10, h=10)
        seed = clip.clip("pecka", 0, -55, frames=65, w=24, h=24)
        seed.hotspot("button", -15, -15, 30, 30)


def build(m: Movie) -> None:
    m.title("Level 5, scene 10: the space crossroads")
    t = m.root
    t.frames(FAR)
    t.label("run", RUN).stop(RUN)
    t.label("nador-krizovatka01", NEAR).stop(NEAR)
    for walk, first, last, cue, at in ARRIVALS:
        t.walk(walk, first, last)
        t.label(cue, at)
    t.walk("nador-velky-tresk01", BANG, BANG_END)
    t.label("pylLampion", PYL_LAMPION)
    t.label("nador-krizovatka02", FAR).stop(FAR)
    t.sprite("foreground")
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 4)
    common.pollen(m, t, POLLEN)
    common.swarm(m, t, (480, 380))
    growth = t.clip("vesmir1", *GROWTH, art=False)
    nador = growth.clip("nador", 0, 0, frames=7, w=120, h=120)
    for k in range(1, 7):
        nador.clip(f"p{k}", -50 + 16 * k, 40, w=14, h=14)
    for k, (x, y) in enumerate(STUCK, start=1):
        growth.clip(f"vyprosteni{k}", x - GROWTH[0], y - GROWTH[1], frames=41, w=30, h=30)
    space = t.clip("vesmir2", 0, 0, frames=20, art=False)
    space.labels(V2_LABELS)
    space.clip("slunce", 480, 300, w=80, h=80)
    for number in PLANETS:
        planet(m, space, number)
    for name, (x, y) in MEMBERS.items():
        member = t.clip(name, x, y, w=40, h=40)
        stretch = member.clip("tahani", 0, 0, frames=STRETCH_FRAMES, art=False)
        beam = stretch.clip("paprsek", 0, 45, frames=5, w=6, h=40)
        beam.stop(1)
        member.hotspot("button", -25, -25, 50, 50)
    t.clip("hit", 480, 40, w=60, h=20)
    common.party(m, t, *PLACE, at=FAR)
    walks = []
    for place, point in PLACES.items():
        arrival = f"nador-z-{place}-do-nador" if place == "bludiste" else f"nador-z-{place}-do-nadorB"
        walks.append((arrival, WALK, point, PLACE))
    for place, point in PLACES.items():
        walks.append((f"nador-z-nador-do-{place}", WALK, PLACE, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")

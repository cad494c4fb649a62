"""Level 6, scene 3: the jelly monsters and the bubble juggling.

The walks in ("S02-vchod" to stage 1, "S02-vchod3" to stage 3, "S02-vchod4" to seed stand 3) end in jumps
the scene makes. Stage 1 ("S02-krizovatka01"): the seed's animation plays on into stage 2 (the crab,
"S02-krizovatka02") with its four animations; stage 3 ("S02-krizovatka03", the slime) with its two. The
seed stands go round the five small monsters from "S02-seminko" to "S02-seminkoend": stand 3, 5, 1, 4, 2,
each followed by the seed's hop ("s2outN" leaves for stand N). Then the monsters' animations
("S02-kousek0NA"; monster 2's holds the juggling, stopped while it runs, and "finishZ2"), the finale
("S02-finale") and the solved end state at frame 3282, which plays on to "S02-finaleend".

The monster `zouzel2` (545 frames, placed at the stage's middle) holds the juggling: the bubble, its
burst and win clips, four jumpers below the stage and the finger marker; its frames: 2-32 the game's
start, 33 the game, 34-334 the finale, 335 the end state, 336-500 the way out, 505-545 the leave from a
seed stand."""

from scenemovie.movie import Movie

from level06.lantern import lantern, light_symbol

STEM = "6_03"

VCHOD = (2, 30)
VCHOD3 = (32, 60)
VCHOD4 = (62, 90)
KRIZOVATKA01 = 100
SEMINKO01 = 101  # plays on into stage 2
KRIZOVATKA02 = 130
CRAB = {"S02-krab-ruka01": 140, "S02-krab-seminko01": 170, "S02-krab-noha01": 200, "S02-krab-telo01": 230}
CRAB_LENGTH = 29
KRIZOVATKA03 = 270
HLEN_SEMINKO = (280, 309)
HLEN_TELO = (310, 389)
ODCHOD = {"S02-odchod": 400, "S02-odchod2": 430, "S02-odchod3": 460, "S02-odchod4": 490}
ODCHOD_LENGTH = 25
SEED_CIRCLE = 600
SEED_ORDER = [3, 5, 1, 4, 2]  # the stands in the order the seed hops round
STAND_FIRST = 620
STAND_STEP = 30
HOP = 15  # frames from a stand to its leaving label
KOUSEK = {1: 800, 2: 850, 3: 960, 4: 1010, 5: 1060}
KOUSEK_LENGTH = 39
KOUSEK2_LENGTH = 89  # the juggling's start, the game (stopped), the reset and the way back
FINISH_Z2 = 900
FINALE = 1200
SVETLO_PLUS = 1350
END_STATE = 3282
FINALE_END = 3460
FRAMES = FINALE_END

ZOUZEL2 = (480, 300)
MONSTERS = {1: (150, 430), 2: (320, 450), 3: (480, 430), 4: (640, 450), 5: (810, 430)}
SEED = (0, -110)  # the seed above its monster


def stand_frames() -> dict[int, int]:
    return {stand: STAND_FIRST + STAND_STEP * i for i, stand in enumerate(SEED_ORDER)}


def lit_clip(m: Movie, parent, name: str, x, y, frames=1, colour="#9AD1D4", radius=18):
    """A clip with `telo`.`svetlo` (a bubble, a burst) drawn as a circle."""
    c = parent.clip(name, x, y, frames=frames, art=False)
    c.circle(0, 0, radius, colour, 0.8)
    telo = c.clip("telo", art=False)
    telo.place("svetlo", light_symbol(m))
    return c


def zouzel2(m: Movie, t) -> None:
    z = t.clip("zouzel2", *ZOUZEL2, frames=545, art=False)
    z.ellipse(-160 + 0, 120, 80, 60, "#7FB069", 0.9)  # the monster itself, at its stand
    # The target the bubble must fall into, round (-80, 150).
    z.circle(-80, 150, 70, None, None, line={"width": 3, "color": "#F4D35E"})
    lantern(m, z, "l", -160, 100)
    lantern(m, z, "l2", -120, 100, telo=False)
    lit_clip(m, z, "lBublina", -43, -148)
    burst = lit_clip(m, z, "lBublina2", 333, 350, frames=20, colour="#E07A5F")
    burst.stop(20)
    win = lit_clip(m, z, "lBublinaVyhra", 333, 350, frames=20, colour="#F2CC8F")
    win.stop(20)
    for n, (x, y) in enumerate([(10, 360), (100, 360), (-200, 380), (250, 380)], start=1):
        jumper = z.clip(f"z{n}", x, y, art=False)
        jumper.polygon([(-20, 0), (0, -40), (20, 0)], "#3D405B")
    z.clip("button", 0, 0, w=16, h=16, fill="#FFFFFF")
    st = z.clip("z2st", -160, 60, frames=40, w=30, h=20)
    st.stop(1)


def zouzel(m: Movie, t, n: int) -> None:
    x, y = MONSTERS[n]
    z = t.clip(f"zouzel{n}", x, y, art=False, frames=40)
    z.stop(1)
    z.ellipse(-40, -30, 80, 60, "#7FB069", 0.9).text(f"zouzel{n}", -30, -8, 60, 16, size=10)
    lantern(m, z, "l", 0, -50)
    z.clip(f"z{n}st", 0, 40, frames=40, w=30, h=14)
    if n == 5:
        utok = z.clip("utok", 0, 0, art=False)
        telo = utok.clip("telo", frames=60, art=False)
        celek = telo.clip("celek", frames=20, art=False)
        celek.clip("s", -10, 0, w=14, h=14)
        celek.clip("t", 10, 0, w=14, h=14)


def build(m: Movie) -> None:
    m.title("Level 6, scene 3: the jelly monsters")
    t = m.root
    t.frames(FRAMES)

    t.walk("S02-vchod", *VCHOD).walk("S02-vchod3", *VCHOD3).walk("S02-vchod4", *VCHOD4)
    t.label("S02-krizovatka01", KRIZOVATKA01).stop(KRIZOVATKA01)
    t.label("S02-seminko01", SEMINKO01).label("objevi", SEMINKO01 + 10)
    t.label("S02-krizovatka02", KRIZOVATKA02).stop(KRIZOVATKA02)
    cues = {"S02-krab-ruka01": "dotkneRuky", "S02-krab-seminko01": "seminkoUtok", "S02-krab-noha01": "dotkneNohy",
            "S02-krab-telo01": "vybuchne"}
    for name, first in CRAB.items():
        t.walk(name, first, first + CRAB_LENGTH, stop_end=True).label(cues[name], first + 8)
    t.label("S02-krizovatka03", KRIZOVATKA03).stop(KRIZOVATKA03)
    t.walk("S02-hlen-seminko01", *HLEN_SEMINKO, stop_end=True).label("doleva", HLEN_SEMINKO[0] + 8)
    first = HLEN_TELO[0]
    t.walk("S02-hlen-telo01", *HLEN_TELO, stop_end=True)
    t.labels({"doprava": first + 8, "rozpadne": first + 25, "podklad2": first + 30, "honicka": first + 45})
    for name, first in ODCHOD.items():
        t.walk(name, first, first + ODCHOD_LENGTH, stop_end=True)

    stands = stand_frames()
    t.label("S02-seminko", SEED_CIRCLE)
    for i, stand in enumerate(SEED_ORDER):
        frame = stands[stand]
        t.label(f"S02-seminko{stand}", frame).stop(frame)
        if i + 1 < len(SEED_ORDER):
            t.label(f"s2out{SEED_ORDER[i + 1]}", frame + HOP)
    t.label("S02-seminkoend", stands[SEED_ORDER[-1]] + HOP).label("blika", stands[SEED_ORDER[0]] + 5)

    for n, first in KOUSEK.items():
        last = first + (KOUSEK2_LENGTH if n == 2 else KOUSEK_LENGTH)
        t.walk(f"S02-kousek0{n}A", first, last, stop_end=True).label(f"k{n}_1", first + 2)
    t.label("pufSound", KOUSEK[2] + 10).label("finishZ2", FINISH_Z2).label("k2_4", FINISH_Z2 + 5)
    t.label("S02-finale", FINALE).labels({"k2_2": FINALE + 10, "k2_3": FINALE + 40, "podklad3": FINALE + 60,
                                          "svetloPlus": SVETLO_PLUS})
    t.stop(END_STATE).label("S02-finaleend", FINALE_END).stop(FINALE_END)

    # The art: the party's lantern, the crab and the slime, the five monsters, the seed's clips.
    lantern(m, t, "l", 480, 540)
    lantern(m, t, "l2", 520, 540, telo=False)
    t.clip("s", 480, 200, w=30, h=30, fill="#C1121F")
    tyk = t.clip("z2tykadlo", 330, 360, art=False)
    tyk.clip("s", 0, 0, w=20, h=20)
    tyk.clip("t", 0, 20, w=20, h=20)
    t.clip("krab", 480, 260, at=(KRIZOVATKA02 - 30, KRIZOVATKA03 - 1), w=200, h=120, fill="#E76F51")
    t.clip("hlen", 480, 260, at=(KRIZOVATKA03 - 30, HLEN_TELO[1]), w=240, h=140, fill="#2A9D8F")
    for n in MONSTERS:
        if n != 2:
            zouzel(m, t, n)
    zouzel2(m, t)

    t.exit("button1", 0, 180, 70, 220, to="1")
    hidden = {"visible": False}
    t.hotspot("seminkoButton", 440, 160, 80, 70, **hidden)
    t.hotspot("rukaButton1", 180, 180, 90, 80, **hidden)
    t.hotspot("rukaButton2", 690, 180, 90, 80, **hidden)
    t.hotspot("zloSeminkoButton", 440, 120, 80, 70, **hidden)
    for n, x in enumerate([250, 440, 630], start=1):
        t.hotspot(f"nohaButton{n}", x, 400, 80, 70, **hidden)
    t.hotspot("teloButton", 420, 240, 120, 90, **hidden)
    t.hotspot("seminkoButton3", 260, 160, 90, 80, **hidden)
    t.hotspot("hlenButton3", 520, 220, 140, 120, **hidden)
    for n, (x, y) in MONSTERS.items():
        t.hotspot(f"seminkoOver{n}", x + SEED[0] - 30, y + SEED[1] - 30, 60, 50, **hidden)
        t.hotspot(f"zouzelButton{n}", x - 55, y - 40, 110, 90, **hidden)

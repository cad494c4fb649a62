"""Level 6, scene 5: the knot puzzle (its labels carry the prefix "S04-").

One timeline of short animations, each a label and its closing label (name + "end"): the walk-in
"S04-vchod" runs into the puzzle's idle frame "S04-krizovatka01" (a stop); the walk-out "S04-odchod01"
rests on its end. Then every knot of the snakes ("had01" ... "had03+04+02+01"), the tugs
("...-pretahovani"), the untyings ("had01-03" ... "had01-02-03-04") and the lunges ("S04-hadi-vypad",
"...-vypad"). The snakes' tangle "hadi-spletenec" runs into "S04-krizovatka02" (a stop), and the final
"S04-final" stops at "exit" and, played on, rests on "S04-finalend". A knot's or a lunge's end has no
stop: the scene decides where the timeline goes.

Cues inside the animations: the still party hidden ("lo1" ... "lo12"), the taps withdrawn ("rb1" ...
"rb10", the two "click" labels), the attack sounds ("v1" ... "v8"), the idle snakes hidden ("o1_1",
"o2_1", "o4_1", "o124_1", "o1234_1" ... "o1234_3"), the light a step up ("lSvetloPlus") and the pollen
fading ("cerpadloOut").

Children: the exit "button1", the snakes' tap areas "hb1" ... "hb4" and the seed's "sb" (hidden until
the scene registers them), the idle snakes "h1" ... "h4" (a wriggle loop each), the still party
"lStatik" with its lantern, the cocoon "kokon" with its pollen "pyl", and the lanterns that exist only
inside animations: "l" (the lunges and the final), "l2" (the walks), "lv" (the tangle), "lz" (the
final)."""

from scenemovie.movie import Movie, Timeline

from level06.lantern import lantern

STEM = "6_05"

WALK = 12
KNOT = 12
TUG = 16
UNTIE = 10
LUNGE = 14
TANGLE = 12
FINAL = 40
FINAL_LIGHT = 6
FINAL_POLLEN = 12
FINAL_EXIT = 20

# Every knot animation a tap starts; each has a closing label.
KNOTS = [
    "had01", "had02", "had03", "had04",
    "had01+02", "had01+03", "had01+04", "had02+01", "had02+03", "had02+04",
    "had03+01", "had03+02", "had03+04", "had04+01", "had04+02", "had04+03",
    "had01+03+02", "had01+03+04", "had01+04+02", "had01+04+03", "had02+04+01", "had02+04+03",
    "had03+04+01", "had03+04+02",
    "had01+03+02+04", "had01+03+04+02", "had01+04+02+03", "had01+04+03+02",
    "had02+04+01+03", "had02+04+03+01", "had03+04+01+02", "had03+04+02+01",
]
TUGS = ["had01+03", "had01+04", "had02+04", "had03+04", "had01+04+02", "had01+04+03", "had01+04+03+02"]
UNTIES = ["had01-03", "had01-04", "had02-04", "had03-04", "had01-04-02", "had01-04-03", "had01-02-03-04"]
LUNGES = ["S04-hadi-vypad", "had01+03-vypad", "had01+04-vypad", "had02+04-vypad", "had03+04-vypad",
          "had01+04+02-vypad", "had01+04+03-vypad", "had01+04+03+02-vypad"]

# Cues, frames into their animation.
KNOT_CUES = {
    "had01": [("o1_1", 4)], "had02": [("o2_1", 4)], "had04": [("o4_1", 4)],
    "had01+04+02": [("o124_1", 4)], "had01+04+03+02": [("o1234_1", 4)], "had01+04+02+03": [("o1234_2", 4)],
    "had03+04+01": [("had03+04+01click", 6)], "had03+04+02": [("had03+04+02click", 6)],
}
LUNGE_ATTACKS = {
    "S04-hadi-vypad": [("v1", 3), ("v2", 5), ("v3", 7), ("v4", 9)],
    "had01+04+03+02-vypad": [("v5", 3)], "had01+03-vypad": [("v6", 3)],
    "had01+04-vypad": [("v7", 3)], "had02+04-vypad": [("v8", 3)],
}

# Stage places.
SNAKES = {1: (170, 120), 2: (790, 120), 3: (170, 460), 4: (790, 460)}
SNAKE_BOX = (140, 120)
SEED = (480, 290)
SEED_BOX = (120, 120)
PARTY = (480, 520)
EXIT = (850, 240, 100, 120)
SNAKE_COLOURS = {1: "#4F772D", 2: "#90A955", 3: "#31572C", 4: "#6A994E"}


class Cursor:
    """The next free frame of the main timeline."""

    def __init__(self, frame: int):
        self.frame = frame

    def take(self, n: int) -> tuple[int, int]:
        first = self.frame
        self.frame += n
        return first, first + n - 1


def caption(m: Movie, t: Timeline, text: str, first: int, last: int) -> None:
    """What the placeholder shows during an animation: its name under the cocoon."""
    sym = m.symbol(m.unique_id(f"caption.{text}"), kind="sprite")
    sym.text(text, -120, 0, 240, 20, size=14, color="#402020")
    t.place(None, sym, SEED[0], SEED[1] + 80, at=(first, last))


def animation(m: Movie, t: Timeline, c: Cursor, name: str, length: int, cues=(), end=True) -> tuple[int, int]:
    first, last = c.take(length)
    t.label(name, first)
    if end:
        t.label(name + "end", last)
    for cue, at in cues:
        t.label(cue, first + at)
    caption(m, t, name, first, last)
    return first, last


def snake_symbol(m: Movie, n: int) -> Timeline:
    """An idle snake: a wriggle of ten frames, looping."""
    s = m.symbol(f"snake{n}", frames=10)
    body = m.symbol(f"snakeBody{n}", kind="shape")
    body.ellipse(-50, -14, 100, 28, SNAKE_COLOURS[n])
    s.place(None, body, rotation=-10, tween=True).key(5, rotation=10, tween=True).key(10, rotation=-10)
    s.text(f"h{n}", -10, -8, 30, 16, size=11)
    return s


def build(m: Movie) -> None:
    m.title("Level 6, scene 5: the knot puzzle")
    t = m.root
    c = Cursor(2)

    vchod = animation(m, t, c, "S04-vchod", WALK, [("lo12", 1)], end=False)
    idle, _ = c.take(1)
    t.label("S04-krizovatka01", idle).stop(idle)
    odchod = animation(m, t, c, "S04-odchod01", WALK, [("lo9", 1), ("rb10", 2)])
    t.stop(odchod[1])

    lunges = []
    lunge_hides = iter(range(1, 9))
    for name in LUNGES:
        cues = [(f"lo{next(lunge_hides)}", 1)] + LUNGE_ATTACKS.get(name, [])
        if name == "S04-hadi-vypad":
            cues.append(("rb8", 2))
        lunges.append(animation(m, t, c, name, LUNGE, cues))

    for name in KNOTS:
        animation(m, t, c, name, KNOT, KNOT_CUES.get(name, []))
    for name in TUGS:
        animation(m, t, c, name + "-pretahovani", TUG)
    for n, name in enumerate(UNTIES, start=1):
        cues = [(f"rb{n}", 2)] + ([("o1234_3", 4)] if name == "had01-02-03-04" else [])
        animation(m, t, c, name, UNTIE, cues)

    tangle = animation(m, t, c, "hadi-spletenec", TANGLE, [("lo10", 1), ("rb9", 2)], end=False)
    rest, _ = c.take(1)
    t.label("S04-krizovatka02", rest).stop(rest)
    final = animation(m, t, c, "S04-final", FINAL, [("lSvetloPlus", FINAL_LIGHT), ("cerpadloOut", FINAL_POLLEN),
                                                    ("exit", FINAL_EXIT), ("lo11", FINAL_EXIT + 2)])
    t.stop(final[0] + FINAL_EXIT, final[1])
    t.frames(final[1])

    # The still party and the cocoon stand throughout; the animations' own lanterns come and go.
    statik = lantern(m, t, "lStatik", *PARTY)
    statik.rect(-30, -70, 60, 50, "#8E5572", 0.8)
    kokon = t.clip("kokon", *SEED, art=False)
    kokon.ellipse(-40, -55, 80, 110, "#C9B79C", 0.9)
    pyl = kokon.clip("pyl", art=False)
    pyl.circle(0, 0, 22, "#FFF3B0", 0.9)
    for first, last in [vchod, odchod]:
        lantern(m, t, "l2", PARTY[0] - 40, PARTY[1] - 30, at=(first, last), telo=False)
    for first, last in lunges:
        lantern(m, t, "l", PARTY[0] + 30, PARTY[1] - 40, at=(first, last))
    lantern(m, t, "lv", PARTY[0], PARTY[1] - 60, at=(tangle[0], rest), telo=False)
    lantern(m, t, "l", PARTY[0] + 30, PARTY[1] - 40, at=final)
    lantern(m, t, "lz", SEED[0] + 60, SEED[1], at=final, telo=False)

    for n, (x, y) in SNAKES.items():
        t.place(f"h{n}", snake_symbol(m, n), x, y)
    for n, (x, y) in SNAKES.items():
        t.hotspot(f"hb{n}", x - SNAKE_BOX[0] / 2, y - SNAKE_BOX[1] / 2, *SNAKE_BOX, visible=False)
    t.hotspot("sb", SEED[0] - SEED_BOX[0] / 2, SEED[1] - SEED_BOX[1] / 2, *SEED_BOX, visible=False)
    t.exit("button1", *EXIT, to="1")

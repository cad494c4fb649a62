"""Level 4, scene 10: house 10, the altar.

The main timeline is the house pattern of level04/house.py ("D10" rest, the walks in and out), then:
the walk in with the idol on the altar ("D10-prichod02") and its rest "D10-novy-prichod" (stopped), the
walk out from there ("D10-odchod02"), the refusal ("D10-oltar01": the priest comes, refuses and leaves,
the party goes out; the room music fades at "oltarMusicFade", the door sounds at "oltarOdchod") and the
gift ("D10-oltar02": the idol falls, appears and takes its place; the chicken is taken at "kureTakes").
The gift stops at "D10-oltar02end"; from there the party walks out, to the stop at "D10-oltar02end2".

The curtain is eight bead strings, each drawn from its registration point so a rotation swings it: `c1`
... `c5` hang from the lintel, `s1` ... `s3` stand up from the floor (turned 180 degrees). The chicken's
hot spot `kureButton` sits on the altar below the bar, so the idol icon, held 55 left of the finger,
meets it when the finger is on the altar. `uctivaci` are the worshippers; `knezOdchod` is the priest's
exit, a clip of 210 frames whose last walk frame is 207 and whose rest is 208."""

from scenemovie.movie import Movie, Timeline

from level04.house import House, WALK

STEM = "4_10"
# The priest's exit clip: the scene parks it at 208 and fades his steps at 207.
KNEZ_FRAMES = 210
# The refusal and the gift, by length, with their cues by offset from the animation's first frame.
REFUSAL = ("D10-oltar01", 60, {"k2": 5, "k3": 15, "k4": 25, "oltarMusicFade": 35, "oltarOdchod": 40})
GIFT = ("D10-oltar02", 60, {"k1": 5, "k5": 15, "k6": 25, "kureTakes": 35, "k7": 40, "k8": 50})
ALTAR = (480, 330)
KURE_BOX = (160, 150)
CURTAIN_TOP = ["c1", "c2", "c3", "c4", "c5"]
CURTAIN_BOTTOM = ["s1", "s2", "s3"]
# The curtain's strings: from x 120 every 40 units; the hanging ones from y 60 down to 190, the
# standing ones from y 260 up to 130, so a level stroke at y 160 brushes all eight.
CURTAIN_X, CURTAIN_STEP = 120, 40
STANDING_FOOT = 260


def bead_string(t: Timeline, name: str, x: float, y: float, rotation: float) -> None:
    """A string of beads hanging from its registration point (x, y), 130 units long."""
    sym = t.movie.symbol(t.movie.unique_id(f"{t.sid}.{name}"))
    sym.rect(-1, 0, 2, 130, "#6D4C41")
    for i in range(5):
        sym.circle(0, 15 + i * 25, 7, "#F9A825")
    t.place(name, sym, x, y, **({"rotation": rotation} if rotation else {}))


def build(m: Movie) -> None:
    h = House(m, 10, "Level 4, house 10: the altar")
    t = h.t
    t.rect(0, 420, 960, 180, "#795548")
    t.rect(ALTAR[0] - 120, ALTAR[1], 240, 90, "#BCAAA4")

    # The walk in with the idol on the altar, its rest, and the walk out from there.
    first, last = h.animation("D10-prichod02", WALK, stop_end=False)
    novy = h.free
    h.frames(novy)
    t.label("D10-novy-prichod", novy).stop(novy)
    h.free = novy + 1
    h.animation("D10-odchod02", WALK)

    for name, length, cues in (REFUSAL, GIFT):
        first, last = h.animation(name, length)
        for cue, offset in cues.items():
            t.label(cue, first + offset)
    # The walk out that goes on from the gift's rest.
    walk_end = last + WALK
    h.frames(walk_end)
    t.label("D10-oltar02end2", walk_end).stop(walk_end)
    h.free = walk_end + 1

    t.hotspot("kureButton", ALTAR[0] - KURE_BOX[0] / 2, ALTAR[1] - KURE_BOX[1] + 40, *KURE_BOX)
    # The worshippers kneel in the room with the idol on the altar, and while the party walks out.
    t.clip("uctivaci", 200, 470, at=(novy, novy + WALK), w=220, h=80, fill="#5C6BC0")
    # The priest walks off from the gift's rest, while the party stands there or walks out.
    knez = t.clip("knezOdchod", 700, 360, frames=KNEZ_FRAMES, at=(last, walk_end), w=80, h=160,
                  fill="#37474F")
    knez.stop(KNEZ_FRAMES)
    x = CURTAIN_X
    for name in CURTAIN_TOP:
        bead_string(t, name, x, 60, 0)
        x += CURTAIN_STEP
    for name in CURTAIN_BOTTOM:
        bead_string(t, name, x, STANDING_FOOT, 180)
        x += CURTAIN_STEP

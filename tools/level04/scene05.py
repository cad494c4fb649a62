"""Level 4, house 5: the machine room. The mutant machine `kourostroj` builds a creature from a
head, a body and legs, one lever pull for each part; a pure chicken, frog or snail comes out alive.

The machine clip carries one animation per stage, generated from the choice tables below (the same
tables the machine's code follows): 3 heads, 9 bodies and 27 legs. Every stage animation ends at its
label + "end" (stopped there); each of the 24 mutants runs on into its cancel animation, which ends
at "gotoStart1" ... "gotoStart24"; the three pure animals hold "gotoKure", "gotoZaba" and "gotoSnek"
before their end labels. The part clips `n1`, `n2`, `n3` (190 frames) show the machine's inner
state: idle at 1, a pull's segments, the mixing, and the rests of the last part added (155 chicken,
173 frog, 190 snail).

Every stage animation is longer than the part clips' way to their rest, so the levers, armed at a
stage's end, always find their part clip resting.
"""

from scenemovie.movie import Movie, Timeline

from level04.house import REST_POINT, House

STEM = "4_05"

# The animals in head order (a head draw of r gives ANIMALS[r]) and their spelling inside labels.
ANIMALS = ("kure", "zaba", "snek")
SHORT = {"kure": "kur", "zaba": "zab", "snek": "snek"}
COLOUR = {"kure": "#F4D03F", "zaba": "#58D68D", "snek": "#A0522D"}
# The animal a lever (1, 2, 3) adds as the body, by the head.
BODY = {"kure": ("kure", "snek", "zaba"), "zaba": ("zaba", "kure", "snek"), "snek": ("snek", "zaba", "kure")}
# The animal a lever adds as the legs, by the body (the head does not matter).
LEGS = {"kure": ("zaba", "kure", "snek"), "zaba": ("kure", "snek", "zaba"), "snek": ("snek", "zaba", "kure")}
PURE = {"kure": "gotoKure", "zaba": "gotoZaba", "snek": "gotoSnek"}
# The poppy head's three segments, one a lever; it rests on frame 1.
POPPY_SEGMENTS = ((2, 48), (49, 95), (96, 142))

# The party's joy after taking the chicken: "radost" ... "radostend", the cheer at "radostSound".
JOY_FRAMES = 20
JOY_SOUND_AT = 3
MACHINE = (480, 290)

# The machine clip: frame 1 idle, then the stage animations one after the other.
STAGE_FRAMES = 24
CANCEL_FRAMES = 12
PURE_AT = 16  # the "goto" label of a pure animal, this many frames into its legs animation
# Levers (lower b1, middle b2, upper b3), in the machine clip's space.
LEVERS = {"b1": (-250, 130), "b2": (-250, 40), "b3": (-250, -50)}
LEVER_SIZE = (60, 60)
END_BUTTON = (120, 150, 90, 50)
PARTS = {"n1": (-150, 130), "n2": (-150, 40), "n3": (-150, -50)}

# The part clips.
PART_FRAMES = 190
RESTS = {"kure": 155, "zaba": 173, "snek": 190}

# The animals' clips: the chicken waits at 32 and is put away at 68; the frog's places are frames
# 16, 27, 38, 49 (60 hops back to 15); the snail's 36, 200, 230, 370 (392 crawls back to 35).
CHICKEN_FRAMES, CHICKEN_WAIT, CHICKEN_GONE = 68, 32, 68
FROG_FRAMES, FROG_PLACES = 60, (16, 27, 38, 49)
SNAIL_FRAMES, SNAIL_PLACES = 392, (36, 200, 230, 370)
# Where the frog and snail sit (machine clip space): frog 2 and snail 3 on lever 1, frog 3 and snail
# 4 on lever 3, a little to the right so that both the animal and the lever can be touched.
FROG_AT = ((150, 200), (LEVERS["b1"][0] + 40, LEVERS["b1"][1]), (LEVERS["b3"][0] + 40, LEVERS["b3"][1]),
           (250, 60))
SNAIL_AT = ((60, 210), (200, -150), (LEVERS["b1"][0] + 40, LEVERS["b1"][1]),
            (LEVERS["b3"][0] + 40, LEVERS["b3"][1]))
ANIMAL_BUTTON = (80, 50)


def head_label(head: str) -> str:
    return f"D05-{head}-hlava"


def body_label(head: str, body: str) -> str:
    return f"D05-{SHORT[head]}-hl+{SHORT[body]}-tel"


def legs_label(head: str, body: str, legs: str) -> str:
    # The three with a chicken head and a chicken body are spelt "-te+" instead of "-tel+".
    middle = "te" if head == body == "kure" else "tel"
    return f"D05-{SHORT[head]}-hl+{SHORT[body]}-{middle}+{SHORT[legs]}"


def stages():
    """Every stage animation as (label, head, body, legs), body and legs None where not yet added:
    the heads, the bodies by head and lever, the legs by body and lever."""
    out = [(head_label(h), h, None, None) for h in ANIMALS]
    for h in ANIMALS:
        for b in BODY[h]:
            out.append((body_label(h, b), h, b, None))
    for h in ANIMALS:
        for b in BODY[h]:
            for leg in LEGS[b]:
                out.append((legs_label(h, b, leg), h, b, leg))
    return out


def creature(m: Movie, t: Timeline, at, head, body, legs, shrink=False) -> None:
    """The creature in the machine's window: legs, body and head, each in its animal's colour."""
    for part, animal, box in (("legs", legs, (-30, 40, 60, 30)), ("body", body, (-40, -10, 80, 50)),
                              ("head", head, (-25, -55, 50, 45))):
        if animal is None:
            continue
        sid = m.unique_id(f"{part}.{animal}")
        s = m.symbol(sid, kind="shape")
        s.rect(*box, COLOUR[animal])
        if shrink:
            t.place(None, s, 60, 0, at=at, tween=True).key(at[1], scaleX=0.1, scaleY=0.1, alpha=0)
        else:
            t.place(None, s, 60, 0, at=at, scaleX=0.2, scaleY=0.2, tween=True).key(at[0] + 8, scaleX=1, scaleY=1)


def machine(m: Movie, t: Timeline) -> Timeline:
    all_stages = stages()
    frames = 1 + len(all_stages) * STAGE_FRAMES + (len(all_stages) - 12 - 3) * CANCEL_FRAMES
    k = t.clip("kourostroj", *MACHINE, frames=frames, w=420, h=360, fill="#7F8C8D")
    k.stop(1)
    f = 2
    mutant = 0
    for label, head, body, legs in all_stages:
        first, last = f, f + STAGE_FRAMES - 1
        k.walk(label, first, last, stop_end=True)
        creature(m, k, (first, last), head, body, legs)
        f = last + 1
        if legs is None:
            continue
        if head == body == legs:
            k.label(PURE[head], first + PURE_AT)
            continue
        mutant += 1
        cancel = (f, f + CANCEL_FRAMES - 1)
        k.label(f"gotoStart{mutant}", cancel[1]).stop(cancel[1])
        creature(m, k, cancel, head, body, legs, shrink=True)
        f = cancel[1] + 1
    assert mutant == 24 and f == frames + 1, (mutant, f, frames)

    # The animals, below the levers: a pull on a lever an animal sits on is the machine's to pass on.
    chicken = k.clip("kure", 180, -40, frames=CHICKEN_FRAMES, art=False)
    hen = m.symbol("hen")
    hen.ellipse(-25, -25, 50, 50, COLOUR["kure"]).text("kure", -20, -8, 50, 14, size=10)
    chicken.place(None, hen, 0, -200, tween=True).key(CHICKEN_WAIT, y=0).key(
        CHICKEN_WAIT + 1, tween=True).key(CHICKEN_GONE, x=-500, y=200)
    chicken.hotspot("button", -40, -30, 80, 60, label="kure.button")
    chicken.stop(CHICKEN_WAIT, CHICKEN_GONE)

    frog = k.clip("zaba", 0, 0, frames=FROG_FRAMES, art=False)
    frog.stop(*FROG_PLACES)
    hopping(m, frog, "zaba", FROG_PLACES, FROG_AT, FROG_FRAMES)
    snail = k.clip("snek", 0, 0, frames=SNAIL_FRAMES, art=False)
    snail.stop(*SNAIL_PLACES)
    hopping(m, snail, "snek", SNAIL_PLACES, SNAIL_AT, SNAIL_FRAMES)

    for name, (x, y) in LEVERS.items():
        k.hotspot(name, x - LEVER_SIZE[0] / 2, y - LEVER_SIZE[1] / 2, *LEVER_SIZE, label=f"lever {name}")
    for name, (x, y) in PARTS.items():
        part_clip(m, k, name, x, y)
    k.hotspot("endButton", *END_BUTTON, visible=False)
    return k


def hopping(m: Movie, t: Timeline, animal: str, frames, points, last: int) -> None:
    """A released frog or snail: it drops from above onto its first place (reached just before the
    first place's frame, where the loop comes back to), moves on to each place by its frame, and
    from the last one back to the first. Its art and its tap area `button` move together."""
    w, h = ANIMAL_BUTTON
    art = m.symbol(f"{animal}Art")
    art.ellipse(-w / 2 + 10, -h / 2 + 5, w - 20, h - 10, COLOUR[animal]).text(animal, -20, -8, 50, 14, size=10)
    tap = m.symbol(f"{animal}Button")
    tap.rect(-w / 2, -h / 2, w, h, "#FF6F59", 0.25).text(f"{animal}.button", -w / 2, -h / 2, w, 14, size=9)
    (x0, y0) = points[0]
    for name, symbol in ((None, art), ("button", tap)):
        p = t.place(name, symbol, x0, y0 - 250, tween=True)
        p.key(frames[0] - 1, x=x0, y=y0)
        for f, (x, y) in zip(frames, points):
            p.key(f, x=x, y=y, tween=True)
        p.key(last, x=x0, y=y0)


def part_clip(m: Movie, k: Timeline, name: str, x: float, y: float) -> None:
    """A part clip: grey when idle or mixing, white during a pull, in the colour of the last part
    added while it leaves or reaches that part's rest."""
    n = k.clip(name, x, y, frames=PART_FRAMES, w=50, h=60, fill="#D5D8DC")
    n.stop(1, *RESTS.values())
    ranges = [("#FDFEFE", (2, 120)), ("#AAB7B8", (121, 138)), (COLOUR["kure"], (139, 156)),
              (COLOUR["zaba"], (157, 173)), (COLOUR["snek"], (174, 190))]
    for colour, (first, last) in ranges:
        s = m.symbol(m.unique_id(f"{name}.state"), kind="shape")
        s.rect(-15, -15, 30, 30, colour)
        n.place(None, s, 0, 15, at=(first, last), tween=True).key(last, y=-15)


def build(m: Movie) -> None:
    h = House(m, 5, "Level 4, house 5: the mutant machine")
    t = h.t
    first, last = h.animation("radost", JOY_FRAMES)
    t.label("radostSound", first + JOY_SOUND_AT)
    shape = m.symbol("partyJoy", kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, shape, *REST_POINT, at=(first, last), tween=True).key(
        first + JOY_SOUND_AT, y=REST_POINT[1] - 60, tween=True).key(last, y=REST_POINT[1])
    machine(m, t)
    poppy = t.clip("makovice", 90, 110, frames=142, w=50, h=50, fill="#C0392B")
    poppy.stop(1)
    shake = m.symbol("poppyShake", kind="shape")
    shake.ellipse(-10, -10, 20, 20, "#641E16")
    for first, last in POPPY_SEGMENTS:
        poppy.place(None, shake, 0, 0, at=(first, last), tween=True).key((first + last) // 2, x=20, tween=True).key(
            last, x=0)

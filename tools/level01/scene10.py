"""Scene 10: a crossing to scenes 8, 9 and 11; four twigs with their flowers, a bumblebee and the
spider (`pavouk`) with its thread and balloon."""

from scenemovie.movie import Movie

START = 2
# (label, first frame, closing frame, the exit on that side)
WALK_INS = [
    ("10-z-08-do-10", 10, 40, "button8"),
    ("10-z-11-do-10", 50, 80, "button11"),
    ("10-z-09-do-10", 90, 120, "button9"),
]
WALK_OUTS = [
    ("10-z-10-do-08", 130, 160, "button8"),
    ("10-z-10-do-09", 170, 200, "button9"),
    ("10-z-10-do-11", 210, 240, "button11"),
]
EXITS = {"button8": (20, 300, "8"), "button9": (420, 480, "9"), "button11": (840, 300, "11")}
REST = (480, 420)

# Twig clip, x, frame count (its last frame is where a bend stops), flower frames.
TWIGS = [("vetev01", 160, 24, 300), ("vetev02", 280, 20, 300), ("vetev03", 620, 29, 320),
         ("vetev04", 740, 56, 300)]

# The spider clip: hidden in the leaves on 1, climbs out to "dragStart", tears loose from "dragEnd"
# and floats off under its balloon from "fly".
DRAG_START = 30
DRAG_END = 31
FLY = 61
SPIDER_FRAMES = 70


def spider(m: Movie, t) -> None:
    s = t.clip("pavouk", 480, 120, frames=SPIDER_FRAMES, w=60, h=50, fill="#1C2833")
    s.stop(1)
    s.labels([("dragStart", DRAG_START), ("dragEnd", DRAG_END), ("fly", FLY)])
    s.clip("listSusteni", 0, 30, frames=130, w=120, h=30, fill="#27AE60", at=(1, DRAG_START - 1))
    s.hotspot("button", -40, -30, 80, 60, at=(1, DRAG_START - 1))
    # The pull clip under the thread's drag area, which takes the touches.
    s.clip("zatahnuti", 0, 60, frames=120, w=20, h=60, fill="#BDC3C7", at=(DRAG_START, FLY - 1))
    s.hotspot("drag", -30, 20, 60, 120, at=(DRAG_START, DRAG_END))
    fly = s.clip("fly", 0, 0, frames=570, w=40, h=40, fill="#34495E", at=(FLY, SPIDER_FRAMES))
    balloon = fly.clip("balonek", 0, -70, frames=60, w=60, h=60, fill="#E74C3C")
    balloon.hotspot("button", -35, -35, 70, 70)


def build(m: Movie) -> None:
    m.title("Scene 10: twigs, a bumblebee and the spider")
    t = m.root
    t.frames(WALK_OUTS[-1][2])
    t.label("10-start", START).stop(START)
    for name, first, last, _ in WALK_INS + WALK_OUTS:
        t.walk(name, first, last, stop_end=True)

    walker = m.symbol("party", kind="shape")
    walker.rect(-30, -60, 60, 60, "#8E5572")
    p = t.place(None, walker, *REST)
    for _, first, last, exit_name in WALK_INS:
        x, y, _ = EXITS[exit_name]
        p.key(first, x=x + 50, y=y + 100, tween=True).key(last, x=REST[0], y=REST[1])
    for _, first, last, exit_name in WALK_OUTS:
        x, y, _ = EXITS[exit_name]
        p.key(first, x=REST[0], y=REST[1], tween=True).key(last, x=x + 50, y=y + 100)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 100, 140, to=to)

    for i in range(1, 6):
        t.clip(f"leaf0{i}", 100 + (i - 1) * 180, 60, w=40, h=24, fill="#4F9D69")
    vetev = t.clip("vetev", 480, 30, w=800, h=30)
    vetev.clip("bunky", 300, 0, w=80, h=20)

    for name, x, frames, flower in TWIGS:
        twig = t.clip(name, x, 260, frames=frames, w=30, h=120, fill="#8B5A2B")
        twig.stop(1)
        twig.clip("kvitek", 0, -70, frames=flower, w=30, h=30, fill="#F5B7B1")
        t.hotspot(name + "Button", x - 40, 200, 80, 120)
    # Twig 3 takes two taps: its first bend ends on the label here.
    m.symbols["root.vetev03"].label("ohnuto", 8)

    t.clip("vcela03", 880, 200, frames=620, w=40, h=30, fill="#F39C12")
    spider(m, t)

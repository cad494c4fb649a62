"""Scene 8, the crossroads: five exits, two twigs, the creature `soukac`, two loose leaves, the fly
(`muska`) and the hedgehog (`jezek`)."""

from scenemovie.movie import Movie

START = 2
# Walks on the scene's own timeline: (label, first frame, closing frame, the exit on that side).
WALK_INS = [
    ("08-z-06-do-08", 10, 29, "button6"),
    ("08-z-10-do-08", 30, 49, "button10"),
    ("08-z-07-do-08", 50, 69, "button7"),
    ("08-z-04-do-08", 70, 89, "button4"),
    ("08-z-04-B-do-08", 90, 109, "button4b"),
]
WALK_OUTS = [
    ("08-z-08-do-10", 110, 129, "button10"),
    ("08-z-08-do-07", 130, 149, "button7"),
    ("08-z-08-do-04", 150, 169, "button4"),
    ("08-z-08-do-04-B", 170, 189, "button4b"),
    ("08-z-08-do-06", 190, 209, "button6"),
]
CUES = {"hopaSound1": 15, "chuze1": 55, "hopaSound2": 135, "chuze2": 195}

# Where each exit lies and where the party stands at rest.
EXITS = {"button10": (20, 60, "10"), "button7": (20, 330, "7"), "button4": (840, 340, "4"),
         "button4b": (840, 120, "4 (B)"), "button6": (420, 500, "6")}
REST = (480, 430)


def build(m: Movie) -> None:
    m.title("Scene 8: the crossroads")
    t = m.root
    t.frames(WALK_OUTS[-1][2])
    t.label("08-start", START).stop(START)
    for name, first, last, _ in WALK_INS + WALK_OUTS:
        t.walk(name, first, last, stop_end=True)
    t.labels(CUES)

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

    t.clip("vetev", 480, 40, w=800, h=40)
    for i in range(1, 13):
        t.clip(f"leaf{i:02d}", 120 + (i - 1) * 65, 90 + (i % 3) * 20, w=40, h=24, fill="#4F9D69")

    for n, (x, frames, flower) in enumerate([(200, 30, 330), (330, 36, 300)], start=1):
        twig = t.clip(f"vetev0{n}", x, 200, frames=frames, w=30, h=120, fill="#8B5A2B")
        twig.stop(1)
        twig.clip("kvitek", 0, -70, frames=flower, w=30, h=30, fill="#F5B7B1")
        t.hotspot(f"vetev0{n}Button", x - 40, 140, 80, 120)

    soukac = t.clip("soukac", 620, 300, frames=489, w=60, h=40, fill="#6C3483")
    soukac.stop(1)
    t.hotspot("soukacButton", 580, 270, 90, 80)

    for name, x, frames in [("listClip", 150, 122), ("listClip2", 260, 50)]:
        t.clip(name, x, 560, frames=frames, w=60, h=30, fill="#58D68D").stop(1)
        t.hotspot(name + "Button", x - 40, 530, 80, 60)

    muska = t.clip("muska", 720, 220, frames=252, w=70, h=40, fill="#2E4053")
    muska.stop(1)
    muska.hotspot("listButton", -40, -25, 80, 50)

    jezek = t.clip("jezek", 560, 470, frames=180, w=90, h=50, fill="#A04000")
    jezek.stop(1)
    jezek.labels([("list01", 20), ("list02", 40), ("list03", 60), ("list04", 80), ("list05", 100),
                  ("dyne01", 120), ("dyne02", 140), ("naraziSound", 160), ("dyne02end", 180)])
    jezek.hotspot("button", -50, -30, 100, 60)

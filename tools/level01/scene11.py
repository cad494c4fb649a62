"""Scene 11: where the first feather is won through the party picker; two pears, a leaf, the second
travel button ("11-pirko01") and the exit back to scene 10."""

from scenemovie.movie import Movie

# Animations on the scene's own timeline: (label, first frame, closing frame or None).
ANIMATIONS = [
    ("11-prvni-prichod", 2, None),  # the first arrival runs on into the rest frame
    ("11-pirko02", 30, 35),
    ("11-z-10-do-11", 40, 60),
    ("11-z-11-do-10", 70, 90),
    ("11-pirko01", 100, 120),
    ("11-lampion-pirko", 130, 150),
    ("11-vetev-pirko", 160, 190),
    ("radost", 200, 230),
    ("11-vetev-pirko2", 240, 260),
    ("11-houba-pirko", 270, 290),
    ("11-makovice-pirko", 300, 320),
    ("11-pirko-pirko", 330, 350),
]
CUES = {"woof": 8, "narazSound": 16, "skujek": 165, "pirkoObjectives": 172, "pirkoVisible": 176,
        "houba-zvuk": 275}
REST = (480, 430)


def build(m: Movie) -> None:
    m.title("Scene 11: the first feather")
    t = m.root
    t.frames(ANIMATIONS[-1][2])
    for name, first, last in ANIMATIONS:
        if last is None:
            t.label(name, first)
        else:
            t.walk(name, first, last)
    t.labels(CUES)
    # Walk-out ends and the rest frame hold the scene still.
    t.stop(30, 90)

    walker = m.symbol("party", kind="shape")
    walker.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, walker, 60, 520, tween=True).key(30, x=REST[0], y=REST[1]).key(
        40, x=60, y=520, tween=True).key(60, x=REST[0], y=REST[1]).key(
        70, tween=True).key(90, x=60, y=520).key(100, x=REST[0], y=REST[1])

    t.exit("button10", 10, 360, 110, 200, to="10")
    t.exit("gotoPirkoButton", 420, 150, 110, 90, to="11-pirko01")
    t.hotspot("skupinkaSelect", 860, 520, 90, 70, label="party")
    t.clip("pirko", 700, 260, w=30, h=90, fill="#FDFEFE")
    t.hotspot("pirkoButton", 660, 200, 90, 130)
    t.clip("list", 250, 150, frames=180, w=60, h=30, fill="#58D68D").stop(1)
    t.hotspot("listButton", 210, 120, 80, 60)
    t.clip("hruska01", 600, 520, frames=12, w=40, h=50, fill="#D4AC0D").stop(1)
    t.hotspot("hruska01button", 570, 480, 60, 80)
    t.clip("hruska02", 760, 520, frames=24, w=60, h=70, fill="#B7950B").stop(1)
    t.hotspot("hruska02button", 720, 470, 80, 100)

    vetev = t.clip("vetev", 480, 40, w=800, h=30)
    vetev.clip("bunky", -300, 0, w=80, h=20)
    for i in range(1, 6):
        t.clip(f"leaf0{i}", 120 + (i - 1) * 170, 90, w=40, h=24, fill="#4F9D69")
    t.strands(10, 40, 590, dx=35)

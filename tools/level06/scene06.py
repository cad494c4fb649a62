"""Level 6, scene 6: the first shooting fight.

The arrival "05-prichod" ends on the crossroads "05-rozcesti" (stop), where the exit "button1" (the walk
"05-odchod" back to the hub) and "startButton" (the path "05-cesta01") wait. On the path the monsters
start at "z1" ... "z6" and the lantern may be touched from "allowNabi"; "05-cesta01end" is reached only
after the crab's attack frame, so the path's end is the win.

Monster N ("zN") stands at its place with its body "telo" (50 frames: alive on frame 1, its death on
2 ... 50); the monster's own timeline moves the body to the lantern, which it reaches on its attack frame
(155, 145, 150, 120, 110, 230). The crab ("z6") carries its eyes in "telo.oci" ("o1" ... "o3")."""

from scenemovie.movie import Movie

from level06.lantern import lantern
from level06.shooting import eyes, fade, shots

STEM = "6_06"

ARRIVAL = (2, 21)
CROSSROADS = 22
BACK = (23, 42)
PATH = 43
ALLOW = PATH + 2
STARTS = [PATH + 6 + 20 * n for n in range(6)]  # z1 ... z6
ATTACK = [155, 145, 150, 120, 110, 230]
PATH_END = STARTS[5] + ATTACK[5] + 5
BODY = 50
LANTERN = (480, 520)
# On a ring around the lantern (a shot's flight is a second or so).
PLACES = [(229, 453), (313, 321), (435, 264), (647, 321), (731, 453), (569, 276)]


def build(m: Movie) -> None:
    m.title("Level 6, scene 6: the first fight")
    t = m.root
    t.frames(PATH_END)
    t.walk("05-prichod", *ARRIVAL)
    t.label("05-rozcesti", CROSSROADS).stop(CROSSROADS)
    t.walk("05-odchod", *BACK, stop_end=True)
    t.walk("05-cesta01", PATH, PATH_END, stop_end=True)
    t.label("allowNabi", ALLOW)
    for n, frame in enumerate(STARTS, start=1):
        t.label(f"z{n}", frame)

    shots(m, t, *LANTERN)
    for n in range(1, 7):
        crab = n == 6
        attack = ATTACK[n - 1]
        zloun = t.clip(f"z{n}", *PLACES[n - 1], frames=attack + 10, art=False)
        zloun.stop(1, attack + 10)
        body = m.symbol(f"z{n}Body", frames=BODY)
        body.stop(1, BODY)
        size = 70 if crab else 36
        shape = m.symbol(f"z{n}Shape", kind="shape")
        shape.ellipse(-size / 2, -size / 2, size, size, "#6A4C93" if crab else "#8AC926")
        body.place(None, shape, at=(1, BODY - 10), tween=True).key(BODY - 10, scaleX=0.1, scaleY=0.1, alpha=0.2)
        if crab:
            oci = body.clip("oci", art=False)
            eyes(m, oci, ["o1", "o2", "o3"])
        dx = LANTERN[0] - PLACES[n - 1][0]
        dy = LANTERN[1] - PLACES[n - 1][1]
        zloun.place("telo", body, tween=True).key(attack, x=dx, y=dy)

    lantern(m, t, "l2", *LANTERN, telo=False).hotspot("button", -30, -34, 60, 60, label="nabi")
    t.hotspot("startButton", 420, 300, 120, 60, visible=False)
    t.exit("button1", 830, 480, 120, 110, to="1")
    fade(m, t)

"""Level 4, scene 20: the crossroads in the ant nest.

The party rests at "Mrav01-rozcesti01" on frame 2 (stopped), so a visit that plays no walk in still
stands there. The walks follow, each stopped on its closing label: in from street V01 and from street
V02, out to both streets and into the dark tunnel ("Mrav02"). The cork `spunt` (34 frames: 1 in place,
33 where the tunnel opens, 34 the pulled-out pose, stopped on 1 and 34) closes the tunnel's exit
`buttonMrav`; the finger pulls it down from `spuntButton`.
"""

from scenemovie.movie import Movie

from level04 import street

STEM = "4_20"

WALK = 20
PARTY = (480, 470)
V01_SIDE = (-40, 480)
V02_SIDE = (1000, 460)
TUNNEL = (520, 250)
CORK = (520, 250)
CORK_FRAMES = 34
CORK_OPEN = 33

WALKS = [
    ("Mrav01-z-V01-do-Mrav01", V01_SIDE, PARTY),
    ("Mrav01-V02-do-Mrav01", V02_SIDE, PARTY),
    ("Mrav01-z-Mrav01-do-V01", PARTY, V01_SIDE),
    ("Mrav01-z-Mrav01-do-V02", PARTY, V02_SIDE),
    ("Mrav01-z-Mrav01-do-Mrav02", PARTY, TUNNEL),
]


def cork(m: Movie, t) -> None:
    s = m.symbol("spunt", frames=CORK_FRAMES)
    s.stop(1, CORK_FRAMES)
    s.label("open", CORK_OPEN)
    body = m.symbol("spunt.body")
    body.rect(-35, -25, 70, 50, "#A0522D").text("spunt", -30, -10, 60, 16, size=11)
    s.place(None, body, tween=True).key(CORK_OPEN, x=160, y=260, rotation=200, tween=True).key(
        CORK_FRAMES, x=180, y=270, rotation=180)
    t.place("spunt", s, *CORK)


def build(m: Movie) -> None:
    m.title("Level 4, scene 20: the ant nest")
    t, party = street.rest(m, *PARTY, label="Mrav01-rozcesti01")
    street.walks(t, party, [(name, WALK, start, end, []) for name, start, end in WALKS])
    hole = m.symbol("tunnel", kind="shape")
    hole.ellipse(-60, -50, 120, 100, "#1B1B1B")
    t.place(None, hole, *TUNNEL)
    for i in range(1, 4):
        t.clip(f"leaf0{i}", 150 + (i - 1) * 300, 40, w=50, h=30, fill="#4F9D69")
    t.exit("buttonV01", 10, 330, 100, 220, to="street V01")
    t.exit("buttonV02", 850, 330, 100, 220, to="street V02")
    t.exit("buttonMrav", TUNNEL[0] - 60, TUNNEL[1] - 50, 120, 100, to="tunnel")
    cork(m, t)
    t.hotspot("spuntButton", CORK[0] - 45, CORK[1] - 35, 90, 70)

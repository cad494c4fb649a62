"""Scene 7: the crossroads of the owl choir, exits to scenes 5, 8 and 9 and the way into the big owl."""

from scenemovie.movie import Movie

ENTRY = 2  # the movie as the level hands it over; no walk chosen yet
REST = 3  # "07-rozcesti": the party at the crossroads
RUN = 4  # "run": the party walks in the run clip
INTO_OWL = ("07-sova01", 5, 19)  # on the scene timeline: the party climbs into the big owl
OUT_OF_OWL = ("07-sova02", 20, 34)  # ... and back out of it
# Walks of the run clip: (label, first frame, closing frame, the side the party comes from or goes to).
WALKS = [("07-z-05-do-07", 2, 16, (-60, 520)), ("07-z-08-do-07", 17, 31, (1020, 520)),
         ("07-z-09-do-07", 32, 46, (1020, 300)), ("07-z-07-do-05", 47, 61, (-60, 520)),
         ("07-z-07-do-08", 62, 76, (1020, 520)), ("07-z-07-do-09", 77, 91, (1020, 300))]
PARTY = (480, 520)

# The choir's clip: stage 0 rests on frame 1; each song runs on into the next resting label.
OWLS = {"sova01sing": 2, "sova02": 20, "sova02sing": 21, "sova03": 40, "sova03sing": 41,
        "sova0406onplace": 50, "sova05onplace": 55, "sova04": 60}
OWLS_FRAMES = 60
SMALL_OPEN = 77  # a small owl is fully open on its frame 77, the big owl on 75
BIG_OPEN = 75
# Small owls: where they sit and from which frame of the choir's clip they are there. Owls 4, 5 and
# 6 sit where they land in their bushes.
SMALL = [(330, 150, 1), (200, 170, 10), (80, 150, 10), (171, 320, 30), (61, 295, 30), (442, 301, 30),
         (880, 140, 30)]
BIG = (650, 230, 50)
EYE_FRAMES = 8
# Bushes of the foreground; owls 5, 4 and 6 move into the `bg` of bushes 1, 2 and 4.
BUSHES = [(90, 430), (250, 440), (410, 450), (570, 440), (730, 430), (880, 440)]
BUSH_BG = (0, -250)


def _owl(owls, n, x, y, first, frames, w, eye):
    owl = owls.clip(f"owl0{n}", x, y, frames=frames, at=(first, OWLS_FRAMES), w=w, h=w, fill="#7E5109")
    owl.stop(1)
    lid = owl.movie.symbol(owl.movie.unique_id(f"owl0{n}Lid"), kind="shape")
    lid.rect(-w / 2, -w / 2, w, w, "#4A235A")
    # The lid lifts as the owl opens.
    owl.place(None, lid, tween=True).key(frames, scaleY=0.1)
    if eye:
        owl.clip("oko", 0, 0, frames=EYE_FRAMES, w=12, h=12, fill="#F7DC6F")
    return owl


def build(m: Movie) -> None:
    m.title("Scene 7: the owl choir")
    t = m.root
    t.frames(OUT_OF_OWL[2])
    t.label("07-vstup", ENTRY).label("07-rozcesti", REST).label("run", RUN).stop(ENTRY, REST, RUN)
    t.walk(*INTO_OWL, stop_end=True)
    t.walk(*OUT_OF_OWL, stop_end=True)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)
    climb = t.place(None, party, *PARTY, at=(INTO_OWL[1], OUT_OF_OWL[2]), tween=True)
    climb.key(INTO_OWL[2], x=BIG[0], y=BIG[1] + 40).key(OUT_OF_OWL[1], x=BIG[0], y=BIG[1] + 40, tween=True)
    climb.key(OUT_OF_OWL[2], x=PARTY[0], y=PARTY[1])
    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last, _ in WALKS:
        run.walk(name, first, last)
    walker = run.place(None, party, *PARTY)
    for name, first, last, (x, y) in WALKS:
        if name.endswith("-do-07"):
            walker.key(first, x=x, y=y, tween=True).key(last, x=PARTY[0], y=PARTY[1])
        else:
            walker.key(first, x=PARTY[0], y=PARTY[1], tween=True).key(last, x=x, y=y)

    for i, x in enumerate([120, 430, 820], start=1):
        t.clip(f"leaf0{i}", x, 70, w=50, h=30, fill="#4F9D69")
    t.exit("button5", 10, 420, 110, 160, to="5")
    t.exit("button8", 840, 420, 110, 160, to="8")
    t.exit("button9", 840, 230, 110, 140, to="9")

    owls = t.clip("owls", 0, 0, frames=OWLS_FRAMES, art=False)
    owls.labels(OWLS)
    owls.clip("zare", BIG[0], BIG[1], w=220, h=220, fill="#F9E79F")
    for n, (x, y, first) in enumerate(SMALL, start=1):
        _owl(owls, n, x, y, first, SMALL_OPEN, 50, eye=n in (1, 4))
        owls.hotspot(f"owl0{n}Button", x - 35, y - 35, 70, 70, at=(first, OWLS_FRAMES))
    _owl(owls, 8, BIG[0], BIG[1], BIG[2], BIG_OPEN, 100, eye=True)
    # The way into the big owl lies over the choir.
    t.exit("button30", BIG[0] + 50, BIG[1] - 30, 60, 60, to="30")
    t.hotspot("sovaButton", BIG[0] - 50, BIG[1] - 50, 100, 100, label="sovaButton")
    t.sprite("distanceButton", BIG[0] + 80, BIG[1])

    fg = t.clip("foreground", 0, 0, art=False)
    for i, (x, y) in enumerate(BUSHES, start=1):
        bush = fg.clip(f"bez0{i}", x, y, w=140, h=90, fill="#196F3D")
        if i in (1, 2, 4):
            bush.sprite("bg", *BUSH_BG)
    vetev = fg.clip("vetev", 480, 30, w=800, h=40)
    vetev.clip("bunky", 100, 0, w=80, h=30)

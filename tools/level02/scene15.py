"""Scene 15: a crossroads to scenes 1, 14 and 16 with twelve hopping creatures (`hopik1` ...
`hopik12`), two ground outlines they land on (`hard01`, `hard02`) and the funnel (`trychtyr1` before
use, `trychtyr2` after) whose mouth swallows a creature and spits out six."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "15-rozcesti"
RUN = 4  # the frame the scene stands on while the run clip walks
# The funnel animation on the scene timeline (played from "trychtyr" after a catch).
FUNNEL = {"trychtyr": 10, "trychtyrSound": 12, "flus1": 16, "flus2": 20, "flus3": 24, "trychtyrEnd": 30}

# Walks of the run clip from its frame 2: (label, first frame, closing frame), 15 frames each.
WALKS = [("15-z-01-do-15", 2, 16), ("15-z-14-do-15", 17, 31), ("15-z-16-do-15", 32, 46),
         ("15-z-15-do-01", 47, 61), ("15-z-15-do-14", 62, 76), ("15-z-15-do-16", 77, 91)]
EXITS = {"button1": (10, 120, "1"), "button14": (850, 180, "14"), "button16": (620, 20, "16")}
PARTY = (300, 480)

# The ground: an uneven line the creatures rest on, and the funnel standing on it with its mouth (the
# catch zone, 415 < x < 495, 155 < y < 175) on top: a creature falling onto its rim is swallowed.
GROUND = [(0, 400), (150, 380), (230, 355), (400, 350), (580, 350), (690, 372), (810, 372), (960, 345),
          (960, 600), (0, 600)]
FUNNEL_BODY = [(420, 165), (490, 165), (470, 250), (468, 352), (442, 352), (440, 250)]
# A branch rising to the right (landing only for a creature falling fast with its flag set).
SLOPE = [(500, 300), (560, 290), (680, 250), (800, 190), (830, 200), (700, 268), (580, 308), (510, 316)]

# Where each creature rests in the movie, just above the ground: creatures 1-3, and 4-12 wherever the
# funnel threw them before (shown once the funnel has been used).
HOPIKS = [(120, 382), (300, 351), (720, 370), (60, 390), (200, 363), (350, 350), (560, 348),
          (620, 357), (760, 370), (870, 360), (900, 354), (930, 349)]
HOPIK_FRAMES = 5  # 3: at rest after a landing; 4, 5: in flight
SKOK_FRAMES = 50


def build(m: Movie) -> None:
    m.title("Scene 15: the hopping creatures and the funnel")
    t = m.root
    t.frames(FUNNEL["trychtyrEnd"])
    t.label("15-start", START).label("15-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN, FUNNEL["trychtyrEnd"])
    t.labels(FUNNEL)

    for i in range(1, 7):
        t.clip(f"leaf{i:02d}", 80 + (i - 1) * 160, 70 + (i % 2) * 25, w=40, h=24, fill="#4F9D69")
    vetev = t.clip("vetev", 480, 30, w=800, h=30, fill="#8B5A2B")
    vetev.clip("bunky", 250, 0, w=80, h=20)

    hard01 = t.clip("hard01", 0, 0, art=False)
    hard01.polygon(GROUND, "#7A5C3E", 0.5).polygon(FUNNEL_BODY, "#7A5C3E", 0.5)
    hard02 = t.clip("hard02", 0, 0, art=False)
    hard02.polygon(SLOPE, "#5D4037", 0.6)

    t.clip("trychtyr1", 455, 250, w=90, h=170, fill="#95A5A6")
    t.clip("trychtyr2", 455, 250, w=90, h=170, fill="#7F8C8D")
    spout = m.symbol("funnelSpout", kind="shape")
    spout.ellipse(-45, -20, 90, 40, "#BDC3C7")
    t.place(None, spout, 455, 165, at=(FUNNEL["trychtyr"], FUNNEL["trychtyrEnd"]), tween=True,
            scaleX=0.5).key(FUNNEL["flus2"], scaleX=1.4, tween=True).key(FUNNEL["trychtyrEnd"], scaleX=1)

    hop = m.symbol("hopik", frames=HOPIK_FRAMES)
    hop.stop(1, 3, 4, 5)
    hop.ellipse(-15, -30, 30, 30, "#E67E22", 0.9)
    skok = m.symbol("skok", frames=SKOK_FRAMES)
    skok.place(None, "hopikLegs", 0, -2, tween=True).key(SKOK_FRAMES // 2, y=-8, tween=True).key(SKOK_FRAMES, y=-2)
    legs = m.symbol("hopikLegs", kind="shape")
    legs.rect(-10, -4, 20, 6, "#6E2C00")
    hop.place("skok", skok)
    for n, (x, y) in enumerate(HOPIKS, start=1):
        t.place(f"hopik{n}", hop, x, y)

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 100, 140, to=to)

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    p = run.place(None, party, *PARTY)
    for name, first, last in WALKS:
        a, b = name.split("-z-")[1].split("-do-")
        far = EXITS["button" + (b if a == "15" else a).lstrip("0")]
        edge = (far[0] + 50, far[1] + 100)
        start, end = (edge, PARTY) if b == "15" else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

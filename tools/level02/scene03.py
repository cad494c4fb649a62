"""Scene 3: the maze seen from above. Nine creatures, the seed, four holes in the rim, the key's four
resting places and the shots clip (`plodAnimation`) that carries the key along.

The maze is one open room around its centre (380, 320): the bounces of the scene throw creatures and
the seed back towards that centre, so every wall is an outer wall. `hard` is the rim, a ring of quads
outside the room's outline; the four holes are notches in it. `soft` is a current that runs from the
middle of the room down to hole 4. A flick from the seed's starting place (232.8, 239.4) reaches hole
1 (up and to the right), hole 2 (flatter, the current helps) and hole 4 (along the current).
"""

from scenemovie.movie import Movie

CENTRE = (380, 320)

# The room's outline, clockwise, with the notches of holes 1 to 4 in the rim.
ROOM = [
    (150, 150), (230, 115), (265, 62), (335, 55), (360, 100),          # notch of hole 1
    (450, 112), (465, 88), (535, 85), (545, 118),                       # notch of hole 2
    (590, 150), (610, 168), (668, 165), (675, 215),                     # notch of hole 3
    (705, 275), (712, 322), (742, 325), (745, 392), (712, 395),         # notch of hole 4
    (700, 450), (640, 520), (200, 520), (150, 470),
]

# Holes: the first point of a draw-in (the hole clip's centre) and the seat of a caught creature.
HOLES = [((295, 110), (305, 95)), ((500, 130), (488, 118)), ((620, 210), (640, 200)), ((680, 360), (685, 354))]
HOLE_SIZE = 44
# Frame counts of the hole animations (their rest frames are the scene's, up to 218).
SOPOUCH_FRAMES = [200, 200, 150, 230]

# The current: two thin streams that a flicked seed rides, one under the top rim on to hole 2, one
# from the middle down towards hole 4. They are thin and end short of the rim, so a creature that
# drifts into one is carried only a little way (its drift builds up while it stays in a stream).
SOFT = [[(320, 168), (394, 139), (480, 128), (490, 162), (440, 164), (394, 174), (320, 202)],
        [(330, 221), (421, 227), (508, 246), (563, 270), (605, 295), (650, 325),
         (650, 361), (605, 331), (563, 306), (508, 282), (421, 263), (330, 257)]]

SEED = (232.8, 239.4)
SEED_RADIUS = 17

# Creatures: clip, position, radius (the scene's collision radii). The heavy ones, which knock the
# seed away, start at the bottom right, off the seed's ways to holes 1 and 2.
CREATURES = [
    ("entity01", (200, 470), 6), ("entity02", (250, 495), 6), ("entity03", (320, 485), 7),
    ("entity04", (420, 495), 7), ("entity05", (520, 490), 7), ("entity06", (380, 440), 15),
    ("entity07", (620, 450), 15), ("entity08", (560, 480), 15), ("entity09", (600, 380), 38),
]

# Scene timeline: the rest frame, then the walk in, the key animation, the cheer and the walk out.
REST = 2
ANIMATIONS = [("03-z-02-do-03", 10, 25), ("03-klic01", 30, 50), ("juchu", 55, 75), ("03-z-03-do-02", 80, 95)]
PARTY_REST = (75, 560)

# The key's resting places 0 to 3 (place 3 is within reach, right of the maze).
KEY_PLACES = [(300, 28), (500, 50), (705, 130), (840, 330)]

# The shots clip: frame 1 is the rest; each shot (start, end); the key sounds and the crack.
SHOTS = [("A01", 10, 30), ("B01", 35, 55), ("C01", 60, 80), ("D04", 85, 105), ("E01", 110, 122),
         ("F01", 127, 139), ("G01", 144, 156)]
FINAL = ("klic-final", 162, 180)
KEY_SOUNDS = {1: 14, 2: 20, 3: 26, 4: 40, 5: 48, 6: 66, 7: 90, 8: 96, 9: 100, 10: 114}
PRASK = 72
# The key's flight in each shot that can carry it: shot, from place, to place.
FLIGHTS = [("A01", 0, 1), ("B01", 1, 2), ("C01", 2, 2), ("D04", 2, 3)]


def star_checked(outline):
    """The outline must be seen whole from the centre, or the rim's quads would cover the room."""
    cx, cy = CENTRE
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        if (ax - cx) * (by - cy) - (ay - cy) * (bx - cx) <= 0:
            raise ValueError(f"scene 3: rim edge {(ax, ay)}-{(bx, by)} faces away from the centre")
    return outline


def rim(t) -> None:
    """The hard walls: for each edge of the room a quad reaching far outwards."""
    cx, cy = CENTRE
    outline = star_checked(ROOM)

    def far(p):
        return (round(cx + (p[0] - cx) * 4), round(cy + (p[1] - cy) * 4))

    for a, b in zip(outline, outline[1:] + outline[:1]):
        t.polygon([a, b, far(b), far(a)], fill="#5D4037")


def creature(m: Movie, t, name, pos, radius):
    c = t.clip(name, pos[0], pos[1], w=10, h=10, art=False)
    c.circle(0, 0, radius, "#7CB342")
    c.rect(-2, -radius, 4, radius * 0.6, "#33691E")  # the head: rotation shows the heading


def plod_animation(m: Movie, t) -> None:
    p = t.clip("plodAnimation", 0, 0, frames=FINAL[2], art=False)
    p.stop(1, FINAL[2])
    for name, first, last in SHOTS:
        p.walk(name, first, last)
    p.walk(*FINAL)
    for n, frame in KEY_SOUNDS.items():
        p.label(f"klicSound{n}", frame)
    p.label("praskSound", PRASK)

    # The shots' flashes, one per hole, on the shot's frames.
    flash = m.symbol("shotFlash", kind="shape")
    flash.circle(0, 0, 30, "#FFF59D", 0.8)
    starts = {"A01": 0, "B01": 1, "C01": 2, "D04": 3, "E01": 0, "F01": 1, "G01": 3}
    for name, first, last in SHOTS:
        hx, hy = HOLES[starts[name]][1]
        p.place(None, flash, hx, hy, at=(first, last), scaleX=0.3, scaleY=0.3, tween=True).key(
            last, scaleX=1.5, scaleY=1.5, alpha=0)

    key = m.symbol("key")
    key.rect(-18, -6, 36, 12, "#F9A825").circle(-18, 0, 10, "#F9A825")
    for n, (x, y) in enumerate(KEY_PLACES):
        p.place(f"klicPosition{n}", key, x, y, visible=(n == 0))
    klic = p.place("klic", key, *KEY_PLACES[0], visible=False)
    for name, first, last in SHOTS:
        flight = next((f for f in FLIGHTS if f[0] == name), None)
        a, b = (KEY_PLACES[flight[1]], KEY_PLACES[flight[2]]) if flight else (KEY_PLACES[0], KEY_PLACES[0])
        mid = ((a[0] + b[0]) / 2, min(a[1], b[1]) - 20)
        half = (first + last) // 2
        klic.key(first, x=a[0], y=a[1], tween=True).key(half, x=mid[0], y=mid[1], tween=True).key(
            last, x=b[0], y=b[1])
    klic.key(FINAL[1], x=KEY_PLACES[3][0], y=KEY_PLACES[3][1], tween=True).key(FINAL[2], x=930, y=590)
    x, y = KEY_PLACES[3]
    p.hotspot("button", x - 40, y - 30, 80, 60, label="klic")


def build(m: Movie) -> None:
    m.title("Scene 3: the maze")
    t = m.root
    t.frames(ANIMATIONS[-1][2])
    t.label("03-rozcesti", REST).stop(REST)
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last, stop_end=True)

    soft = t.sprite("soft")
    for band in SOFT:
        soft.polygon(band, fill="#81D4FA", alpha=0.45)
    hard = t.sprite("hard")
    rim(hard)

    for n, ((x, y), seat) in enumerate(HOLES, start=1):
        s = t.clip(f"sopouch0{n}", seat[0], seat[1], frames=SOPOUCH_FRAMES[n - 1], art=False)
        ring = m.symbol(f"sopouchRing{n}", kind="shape")
        ring.circle(0, 0, 16, "#212121")
        s.place(None, ring, tween=True).key(SOPOUCH_FRAMES[n - 1] // 2, scaleX=1.4, scaleY=1.4, tween=True).key(
            SOPOUCH_FRAMES[n - 1], scaleX=1, scaleY=1)
        hole = t.clip(f"otvor{n}", x, y, art=False)
        h = HOLE_SIZE / 2
        hole.rect(-h, -h, HOLE_SIZE, HOLE_SIZE, "#000000", 0.15)

    for name, pos, radius in CREATURES:
        creature(m, t, name, pos, radius)

    seed = t.clip("seed", *SEED, w=10, h=10, art=False)
    seed.circle(0, 0, SEED_RADIUS, "#8D6E63").circle(-5, -5, 5, "#D7CCC8")
    hit = seed.sprite("hitClip")
    hit.circle(0, 0, SEED_RADIUS, "#FFFFFF", 0.01)

    plod_animation(m, t)
    for n in range(3):
        x, y = KEY_PLACES[n]
        t.hotspot(f"klicButton{n}", x - 35, y - 25, 70, 50, label=f"klicButton{n}")

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    p = t.place(None, party, *PARTY_REST)
    walk_in, klic, juchu, walk_out = ANIMATIONS
    p.key(walk_in[1], x=-40, tween=True).key(walk_in[2], x=PARTY_REST[0])
    p.key(klic[1], x=PARTY_REST[0], tween=True).key((klic[1] + klic[2]) // 2, y=PARTY_REST[1] - 20, tween=True).key(
        klic[2], y=PARTY_REST[1])
    p.key(juchu[1], y=PARTY_REST[1], tween=True).key((juchu[1] + juchu[2]) // 2, y=PARTY_REST[1] - 40,
                                                     tween=True).key(juchu[2], y=PARTY_REST[1])
    p.key(walk_out[1], x=PARTY_REST[0], tween=True).key(walk_out[2], x=-40)
    t.exit("button2", 10, 380, 100, 130, to="2")

"""Scene 3: the maze seen from above. Nine creatures, the seed, four holes in the rim, the key's four
resting places and the shots clip (`plodAnimation`) that carries the key along.

The maze is one room around its centre (380, 320): the bounces of the scene throw creatures and the
seed back towards that centre, so a wall holds only what meets it moving away from the centre; met
from its far side, it lets a body through towards the centre. `hard` is the rim, a ring of quads
outside the room's outline, with the four holes as notches in it, and the den, a walled chamber
around the centre. Whatever gets into the den stays there, so the three heavy creatures, which would
knock the seed off its flights, start in it; the light ones roam the room and drift into it in time.
The den floats above the floor, so a seed that misses beside it comes to rest on the floor below it,
where a sweep can reach it. `soft` is the current: streams that carry a flicked seed on to hole 2 and, over the den, to
hole 4. A flick from the seed's starting place (232.8, 239.4) reaches hole 1 (at -63 degrees), hole 2
(-32, the current helps) and hole 4 (-22, along the current over the den).
"""

from scenemovie.movie import Movie

CENTRE = (380, 320)

# The room's outline, clockwise, with the notches of holes 1 to 4 in the rim.
ROOM = [
    (150, 150), (230, 115), (265, 62), (335, 55), (360, 100),          # notch of hole 1
    (450, 112), (465, 88), (535, 85), (545, 118),                       # notch of hole 2
    (590, 150), (610, 168), (668, 165), (675, 215),                     # notch of hole 3
    (705, 275), (712, 322), (742, 325), (745, 392), (712, 395),         # notch of hole 4
    (700, 450), (650, 575), (200, 575), (150, 525),
]

# The den: its inside, clockwise, around the centre; its walls are WALL thick outwards. The big
# creature keeps clear of a wall by its probes' reach (64), so it roams freely only where the centre,
# which the bounces throw it towards, lies that far from every wall; its top is rounded for that.
DEN = [(298, 320), (322, 262), (380, 238), (438, 262), (462, 320), (462, 500), (298, 500)]
WALL = 22

# Holes: the first point of a draw-in (the hole clip's centre) and the seat of a caught creature.
HOLES = [((295, 110), (305, 95)), ((500, 130), (488, 118)), ((620, 210), (640, 200)), ((680, 360), (685, 354))]
HOLE_SIZE = 44
# Frame counts of the hole animations (their rest frames are the scene's, up to 218).
SOPOUCH_FRAMES = [200, 200, 150, 230]

# The current: thin streams that a flicked seed rides. One runs under the top rim on to hole 2; two
# carry the seed on from there to hole 4: over the den, then, past a gap where it drops clear of
# hole 3, down to hole 4. They keep clear of the den by more than its creatures' reach, so none of
# them is carried out through its walls (a creature's drift builds up while it stays in a stream).
SOFT = [[(320, 168), (394, 139), (480, 128), (490, 162), (440, 164), (394, 174), (320, 202)],
        [(430, 160), (520, 160), (520, 205), (430, 200)],
        [(530, 240), (600, 265), (660, 300), (705, 330), (705, 385), (650, 350), (590, 315), (530, 285)]]

SEED = (232.8, 239.4)
SEED_RADIUS = 17

# Creatures: clip, position, radius (the scene's collision radii). The heavy ones, which knock the
# seed away (entity07 to entity09), start in the den; the others on the floor and by hole 4.
CREATURES = [
    ("entity01", (215, 545), 6), ("entity02", (260, 555), 6), ("entity03", (330, 556), 7),
    ("entity04", (430, 556), 7), ("entity05", (530, 555), 7), ("entity06", (650, 470), 15),
    ("entity07", (340, 460), 15), ("entity08", (430, 460), 15), ("entity09", (380, 380), 38),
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


def outset(polygon, d):
    """The polygon grown by d on every side (its corners mitred): the outer edge of a wall."""
    n = len(polygon)
    lines = []
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        ex, ey = bx - ax, by - ay
        length = (ex * ex + ey * ey) ** 0.5
        nx, ny = ey / length, -ex / length  # outwards for a clockwise outline (y down)
        lines.append(((ax + nx * d, ay + ny * d), (ex, ey)))
    out = []
    for i in range(n):
        (px, py), (ux, uy) = lines[i - 1]
        (qx, qy), (vx, vy) = lines[i]
        t = ((qx - px) * vy - (qy - py) * vx) / (ux * vy - uy * vx)
        out.append((round(px + ux * t, 1), round(py + uy * t, 1)))
    return out


def den(t) -> None:
    """The den's walls: for each edge of its inside a quad out to the outer edge."""
    cx, cy = CENTRE
    inner = star_checked(DEN)
    if not (min(x for x, _ in inner) < cx < max(x for x, _ in inner)
            and min(y for _, y in inner) < cy < max(y for _, y in inner)):
        raise ValueError("scene 3: the den must hold the maze's centre")
    outer = outset(inner, WALL)
    for a, b, c, d in zip(inner, inner[1:] + inner[:1], outer[1:] + outer[:1], outer):
        t.polygon([a, b, c, d], fill="#5D4037")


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
    den(hard)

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

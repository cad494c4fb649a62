"""Level 4, scene 4: house 4 with the bonsai stand.

The main timeline is the house pattern of level04/house.py. The stand
"bonzaie" holds six small trees "bonzai1" ... "bonzai6" (each grows from its frame 1 to its frame
100; the scene stops it there) and its own animation from frame 1: the door shut again at frame 5,
the bees' sound ("vcelySound"), the bees ("vcely"), then the lantern, the two rockets, the large
bonsai and the fruiting bodies coming into view at their labels, and "end". Each of those six props
is a child clip of the stand from its label on:

- "vcely": two poses (arriving, settled) and the pollen run "sber01" (350 frames, stopped at 345);
- "rachejtle", "rachejtle2": armed at "button", the flight, round again at "end";
- "bonzai": waits at "button" for its tap and grows to "end";
- "plodnice": armed at "button", opens, closes ("zatazeni"), back at "end";
- "lampion": "button"; the first flight "prvni-odlet" ... "prvni-odletend" with "chooseLampion" on
  the way; the second flight "druhy-odlet" up to the dwarf "trpaslik"; the dwarf's flight to
  "trpaslikBonzai" and "end". The three lantern variants "l1" ... "l3" (640 frames, stopped at 629)
  are on every frame; the dwarf "trpaslik" (80 frames: the hat held out at 21, waiting at 22, his
  last pose at 71, a stop at 1) with his tap area "button" from "trpaslikBonzai" on.
"""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_04"

STAND = (440, 380)
STAND_FRAMES = 80
STAND_LABELS = {"vcelySound": 8, "vcely": 15, "lampion": 25, "rachejtle": 35, "rachejtle2": 45,
                "bonzai": 55, "plodnice": 65, "end": 80}
TREE_FRAMES = 110
TREE_GROWN = 100
# Props: name, place on the stand, first frame.
PROPS = {"vcely": (-300, -200), "lampion": (-100, -220), "rachejtle": (300, -150),
         "rachejtle2": (-340, 100), "bonzai": (120, -200), "plodnice": (330, 60)}
SBER_FRAMES = 350
VARIANT_FRAMES = 640
DWARF_FRAMES = 80
LAMPION = {"button": 10, "prvni-odlet": 20, "chooseLampion": 40, "prvni-odletend": 60, "druhy-odlet": 70,
           "trpaslik": 100, "trpaslikBonzai": 130, "end": 170}


def tap_area(c: Timeline, w=70, h=70, at=None) -> None:
    c.hotspot("button", -w / 2, -h / 2, w, h, at=at)


def rocket(m: Movie) -> Timeline:
    s = m.symbol("rocket", frames=60)
    s.label("button", 10).label("end", 50)
    body = m.symbol("rocketBody", kind="shape").rect(-8, -30, 16, 60, "#C62828")
    s.place(None, body, 0, 0, tween=True).key(10, y=0).key(11, y=0, tween=True).key(50, y=-300)
    tap_area(s)
    return s


def lantern(m: Movie, t: Timeline) -> Timeline:
    c = t.clip("lampion", *PROPS["lampion"], frames=LAMPION["end"], at=(STAND_LABELS["lampion"], STAND_FRAMES),
               art=False)
    c.labels(LAMPION)
    body = m.symbol("lanternBody", kind="shape").ellipse(-20, -28, 40, 56, "#FF8F00")
    flight = c.place(None, body, 0, 0)
    flight.key(20, tween=True).key(40, y=-400, tween=True).key(60, y=0).key(70, tween=True).key(100, x=-220, y=40)
    for i in range(1, 4):
        v = c.clip(f"l{i}", 0, -40, frames=VARIANT_FRAMES, w=30, h=30, fill="#FFE082")
    tap_area(c)
    dwarf = c.clip("trpaslik", -10, 310, frames=DWARF_FRAMES, at=(LAMPION["trpaslikBonzai"], LAMPION["end"]),
                   w=50, h=80, fill="#1565C0")
    dwarf.stop(1)
    hat = m.symbol("hat", kind="shape").polygon([(-20, 0), (20, 0), (0, -30)], "#D32F2F")
    dwarf.place(None, hat, 0, -40, at=(1, 22))
    dwarf.hotspot("button", -40, -60, 80, 120)
    return c


def build(m: Movie) -> None:
    t = House(m, 4, "Level 4, house 4: the bonsai stand").t

    stand = t.clip("bonzaie", *STAND, frames=STAND_FRAMES, w=820, h=40, fill="#795548")
    stand.labels(STAND_LABELS)
    for i in range(1, 7):
        tree = stand.clip(f"bonzai{i}", -325 + (i - 1) * 130, -40, frames=TREE_FRAMES, art=False)
        leaf = m.symbol(f"treeCrown{i}", kind="shape").circle(0, 0, 20, "#2E7D32")
        tree.place(None, leaf, 0, 0, scaleX=0.3, scaleY=0.3, tween=True).key(TREE_GROWN, scaleX=1.2, scaleY=1.2)
        tree.hotspot("hit", -30, -30, 60, 60)

    bees = stand.clip("vcely", *PROPS["vcely"], frames=2, at=(STAND_LABELS["vcely"], STAND_FRAMES),
                      w=80, h=50, fill="#FBC02D")
    bees.clip("sber01", 30, 0, frames=SBER_FRAMES, w=20, h=20, fill="#FFEB3B")

    r = rocket(m)
    for name in ("rachejtle", "rachejtle2"):
        stand.place(name, r, *PROPS[name], at=(STAND_LABELS[name], STAND_FRAMES))

    big = stand.clip("bonzai", *PROPS["bonzai"], frames=60, at=(STAND_LABELS["bonzai"], STAND_FRAMES),
                     w=80, h=60, fill="#388E3C")
    big.label("button", 10).label("end", 50)
    tap_area(big)

    flower = stand.clip("plodnice", *PROPS["plodnice"], frames=60,
                        at=(STAND_LABELS["plodnice"], STAND_FRAMES), w=60, h=50, fill="#AB47BC")
    flower.label("button", 10).label("zatazeni", 35).label("end", 50)
    tap_area(flower)

    lantern(m, stand)

"""Scene 23: a dead end beside scene 22. The pear creature (`hrusak`) flies in when tapped, drinks
from a leaf and circles over the snail (`snek`); a finger held on it makes it sing and drip, and the
drops caught in the snail's mouth fill it until it drives away. The leaf creature (`listovec`) turns
through three rest positions, one per tap. The walks to and from scene 22 play on the `run` clip.

Where the code's numbers meet the placeholders:
- the drops live in `maskCur.blank`, whose origin is the stage centre; the snail catches them on the
  line y 150 for -180 < x < -90, so its mouth is on the stage at (345, 450);
- a drop starts at the creature's point (134, 106) and shows 58 right and 94 below it, at the tip of
  its nose (192, 200); with the creature clip `hrusak.hrusak` at x 108 ... 198 and y 220 ... 250
  every drop starts in the mouth's zone and is caught within a few frames, so the flight sways there;
- the finger holds the creature within 140 of its sensor point, (421 or 511, 255) of the creature
  clip: the body is drawn around (466, 255), so a finger on `hrusak.hrusak.telo` holds it.
"""

from scenemovie.movie import Movie

START = 2
REST = 3  # "23-rozcesti"
RUN = 4  # the scene stands here while the run clip walks
WALKS = [("23-z-22-do-23", 2, 21), ("23-z-23-do-22", 22, 41)]
EXIT = (20, 300, 110, 170)  # button22, the way back to scene 22 on the left
PARTY = (200, 520)
MOUTH = (345, 450)

# The pear creature's clip: its arrival, six flight segments and its return.
HRUSAK_LABELS = [("bzuciSound", 2), ("hrusakTelo", 3), ("priletiSound", 8), ("napijeSound", 15),
                 ("clickStart", 24), ("out1", 26), ("out2", 34), ("out3", 42), ("out4", 50),
                 ("out5", 58), ("out6", 66), ("letend", 74), ("hrusak-navrat", 76), ("gotoStart", 90)]
HRUSAK_FRAMES = 90
BODY_FRAMES = 78  # "telo": 78 full, 2 empty
SENSOR = (466, 255)  # between the sensor's two offsets
NOSE = (192, 200)  # where a drop shows, in the creature clip
# The creature clip's place (x, y) at the entity's frames: in from the right, a sway low beside the
# snail from "out1" to "letend" (its drops start just above the catch line, so those still falling
# when it turns home are caught too), and out to the right again.
FLIGHT = [(2, 700, -320), (15, 150, 220), (26, 150, 240), (34, 175, 230), (42, 140, 250), (50, 130, 235),
          (58, 160, 225), (66, 170, 245), (74, 150, 240), (76, 150, 240), (90, 700, -320)]
LEAF = (342, 415)  # the leaf it drinks from (`listSani`), under its nose on arrival
LEAF_FRAMES = 300

SNEK = (MOUTH[0], MOUTH[1] + 30)
FULL = 68  # the snail's fullness frames; its departure follows
SNEK_FRAMES = 100
PRD, SNEK_END = 74, 100
OKO_FRAMES = 35

LISTOVEC = (780, 430)
# The leaf creature's turns: from 1 to "stop01", on to "stop02", on to "gotoStart" (back to 1).
LISTOVEC_LABELS = [("stop01", 8), ("stop02", 16), ("gotoStart", 24)]


def hrusak(m: Movie, t) -> None:
    h = t.clip("hrusak", 0, 0, frames=HRUSAK_FRAMES, art=False)
    h.labels(HRUSAK_LABELS)
    h.stop(1)
    # Where it sleeps and is woken: the pear on the tree and the leaf beside it.
    h.hotspot("buttonHrusak", 820, 60, 110, 110, label="buttonHrusak (pear)")
    h.hotspot("button", 700, 80, 100, 80, label="button (leaf)")

    leaf = h.clip("listSani", *LEAF, frames=LEAF_FRAMES, at=(15, 75), art=False)
    blade = m.symbol("drunkLeaf", kind="shape")
    blade.ellipse(-40, -12, 80, 24, "#58D68D")
    leaf.place(None, blade, tween=True).key(LEAF_FRAMES, scaleX=0.3, scaleY=0.3)

    creature = m.symbol(m.unique_id("hrusak.hrusak"), frames=BODY_FRAMES)
    nose = m.symbol("hrusakNose", kind="shape")
    nose.polygon([(SENSOR[0] - 40, SENSOR[1] - 20), (SENSOR[0] - 40, SENSOR[1] + 10), NOSE], "#A04000")
    creature.place(None, nose)
    telo = creature.clip("telo", *SENSOR, frames=BODY_FRAMES, art=False)
    body = m.symbol("hrusakBody", kind="shape")
    body.ellipse(-60, -70, 120, 140, "#D4AC0D")
    # The body empties with its frame: full on 78, a shell on 2.
    telo.place(None, body, scaleX=0.3, scaleY=0.3, tween=True).key(BODY_FRAMES, scaleX=1, scaleY=1)
    telo.text("hrusak", -30, -8, 60, 16, size=10)
    flight = h.place("hrusak", creature, FLIGHT[0][1], FLIGHT[0][2], tween=True)
    for frame, x, y in FLIGHT[1:]:
        flight.key(frame, x=x, y=y, tween=frame != FLIGHT[-1][0])


def snek(m: Movie, t) -> None:
    s = t.clip("snek", *SNEK, frames=SNEK_FRAMES, art=False)
    s.labels([("prd", PRD), ("animationEnd", SNEK_END)])
    s.stop(SNEK_END)
    shell = m.symbol("snekShell")
    shell.ellipse(-50, -45, 100, 80, "#AF7AC5")
    shell.text("snek", -20, -10, 60, 16, size=10)
    # Fuller frame by frame; then it drives away to the left.
    s.place(None, shell, 50, 0, scaleX=0.6, scaleY=0.6, tween=True).key(
        FULL, scaleX=1.2, scaleY=1.2).key(FULL + 1, scaleX=1.2, scaleY=1.2, tween=True).key(
        SNEK_END, x=-600, scaleX=1.2, scaleY=1.2)
    mouth = m.symbol("snekMouth", kind="shape")
    mouth.ellipse(-45, -10, 90, 20, "#4A235A")
    s.place(None, mouth, 0, MOUTH[1] - SNEK[1], at=(1, FULL))
    oko = s.clip("oko", 80, -60, frames=OKO_FRAMES, art=False, at=(1, FULL))
    oko.stop(1)
    eye = m.symbol("snekEye", kind="shape")
    eye.ellipse(-10, -10, 20, 20, "#FDFEFE")
    oko.place(None, eye, scaleY=0.1, tween=True).key(OKO_FRAMES, scaleY=1)


def listovec(m: Movie, t) -> None:
    lv = t.clip("listovec", *LISTOVEC, frames=LISTOVEC_LABELS[-1][1], art=False)
    lv.labels(LISTOVEC_LABELS)
    lv.stop(1)
    leaf = m.symbol("listovecLeaf")
    leaf.ellipse(-50, -20, 100, 40, "#27AE60")
    leaf.text("listovec", -30, -8, 70, 16, size=10)
    poses = [(1, 0), (8, 60), (16, 120), (24, 0)]
    p = lv.place(None, leaf, tween=True)
    for frame, rotation in poses[1:]:
        p.key(frame, rotation=rotation, tween=frame != poses[-1][0])
    lv.hotspot("button", -60, -60, 120, 120, label="button (listovec)")


def build(m: Movie) -> None:
    m.title("Scene 23: the snail and the pear creature")
    t = m.root
    t.frames(RUN)
    t.label("23-start", START).label("23-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)

    snek(m, t)
    listovec(m, t)
    hrusak(m, t)
    mask = t.clip("maskCur", 480, 300, frames=2, art=False)
    mask.stop(1, 2)
    # Frame 2 once the snail has gone: the mouth's mark is no longer drawn.
    mark = m.symbol("mouthMark", kind="shape")
    mark.rect(MOUTH[0] - 480 - 45, MOUTH[1] - 300 - 2, 90, 4, "#5B2C6F")
    mask.place(None, mark, at=1)
    mask.sprite("blank")

    fg = t.clip("foreground", 480, 585, w=960, h=30, fill="#1E8449")
    fg.text("foreground", -470, -10, 200, 16)
    t.exit("button22", *EXIT, to="22")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    p = run.place(None, party, *PARTY)
    edge = (EXIT[0] + 50, EXIT[1] + 150)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-23") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

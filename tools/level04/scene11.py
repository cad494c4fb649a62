"""Level 4, house 11: the kitchen. The pumpkin (`dyne`, from house 9) dragged from the bar onto the
stove (`kamnaButton`) or onto the mother (`mamaButton`, next to it, so an icon can meet both) plays
the pumpkin sequence ("D11-dyne" ... "D11-dyneend"), the chicken `kure` shows (stopped at its frame
27) and the party cheers ("radost" ... "radostend", the cheer at "radostSound"). A tap on the stove
plays "D11-kure". The foreground `fore` takes no touches.

Four gnomes hide in the kitchen, one in each of these clips, each with its tap area `button`:
- `kastrol01`, the pot with a lid: five rattle steps "PokliceA-01" ... "PokliceA-05" (each to its
  "...end"), the lid flies off at "PokliceA-06" (the lid `poklice`, 29 frames of its own, is placed
  from there on), the gnome peeks out at "vykoukneSound", waits at "stop" and has ducked at "gotoA06";
- `kastrol02`, the pot whose gnome is pulled up: frame n shows the gnome n units up (60 frames); its
  "end", which sends the pot to its rest, stands on the rest frame, so no frame of the pull is it;
- `skritek`, the chimney: ducks to "stop" (hidden there), comes out again to "end";
- `skritekPostel`, the bed (tap areas `buttonOut` and `buttonOver`): asleep at 1, awake it waits at
  "Skrit03" (low), "stop1" (middle), "stop2" (high), "stop3" (middle), and "gotoSkrit03" goes back.
The cabinet `skrinka` opens its drawer `suplik` to "stop" and shuts it again to "end"; the drawer
holds the coin `mince`, whose take runs to its frame 26 (30 frames).
"""

from scenemovie.movie import Movie

from level04.house import House

STEM = "4_11"

STOVE = (60, 220, 170, 190)
MAMA = (230, 240, 180, 170)
KURE_FRAMES = 30
KURE_SEQUENCE = 30
DYNE_SEQUENCE = 40
RADOST = 25
RADOST_SOUND_AT = 8

# The first pot: five rattle steps of six frames from frame 2, then the lid's flight and the gnome.
RATTLE_STEPS = 5
RATTLE_FRAMES = 6
POKLICE_A06 = 2 + RATTLE_STEPS * RATTLE_FRAMES
VYKOUKNE_SOUND = POKLICE_A06 + 4
KASTROL1_STOP = POKLICE_A06 + 12
GOTO_A06 = POKLICE_A06 + 20
LID_FRAMES = 29
# The second pot: one frame a unit of the pull.
KASTROL2_FRAMES = 60
# The chimney and the cabinet: there (to "stop") and back (to "end").
SKRITEK_STOP, SKRITEK_END = 10, 20
SKRINKA_STOP, SKRINKA_END = 10, 20
COIN_FRAMES = 30
# The bed: awake poses eight frames apart, from "Skrit03" round to "gotoSkrit03".
BED_POSES = ("Skrit03", "stop1", "stop2", "stop3", "gotoSkrit03")
BED_FIRST_POSE, BED_POSE_STEP = 10, 8


def gnome(m: Movie, sid: str):
    g = m.symbol(m.unique_id(sid), kind="shape")
    g.circle(0, -12, 12, "#27AE60").polygon([(-12, -18), (0, -44), (12, -18)], "#C0392B")
    return g


def build(m: Movie) -> None:
    h = House(m, 11, "Level 4, house 11: the kitchen")
    t = h.t
    t.rect(0, 420, 960, 180, "#A1887F")
    h.animation("D11-kure", KURE_SEQUENCE)
    h.animation("D11-dyne", DYNE_SEQUENCE)
    first, _ = h.animation("radost", RADOST)
    t.label("radostSound", first + RADOST_SOUND_AT)

    t.hotspot("kamnaButton", *STOVE, label="kamnaButton (stove)")
    t.hotspot("mamaButton", *MAMA, label="mamaButton (mother)")
    t.clip("kure", 150, 470, frames=KURE_FRAMES, w=60, h=50, fill="#F4D03F")

    # The first pot.
    k1 = t.clip("kastrol01", 470, 300, frames=GOTO_A06, w=90, h=50, fill="#7F8C8D")
    for n in range(1, RATTLE_STEPS + 1):
        k1.walk(f"PokliceA-0{n}", 2 + (n - 1) * RATTLE_FRAMES, 1 + n * RATTLE_FRAMES)
    k1.label("PokliceA-06", POKLICE_A06).label("vykoukneSound", VYKOUKNE_SOUND)
    k1.label("stop", KASTROL1_STOP).label("gotoA06", GOTO_A06)
    lid_on = m.symbol("kastrol01Lid", kind="shape")
    lid_on.rect(-48, -34, 96, 10, "#566573")
    k1.place(None, lid_on, at=(1, POKLICE_A06 - 1))
    k1.place(None, gnome(m, "kastrol01Gnome"), 0, -20, at=(VYKOUKNE_SOUND, GOTO_A06 - 1))
    lid = k1.clip("poklice", 0, -30, frames=LID_FRAMES, at=(POKLICE_A06, GOTO_A06), w=96, h=10,
                  fill="#566573")
    lid.place(None, lid_on, 0, 0).key(LID_FRAMES, x=-120, y=-60, rotation=-40)
    k1.hotspot("button", -45, -35, 90, 70)

    # The second pot.
    k2 = t.clip("kastrol02", 590, 300, frames=KASTROL2_FRAMES, w=90, h=50, fill="#7F8C8D")
    k2.label("end", 1)
    k2.place(None, gnome(m, "kastrol02Gnome"), 0, 0, tween=True).key(KASTROL2_FRAMES, y=-KASTROL2_FRAMES)
    k2.hotspot("button", -45, -35, 90, 70)

    # The chimney above the stove.
    chimney = t.clip("skritek", 145, 120, frames=SKRITEK_END, w=70, h=60, fill="#5D4037")
    chimney.label("stop", SKRITEK_STOP).label("end", SKRITEK_END)
    chimney.place(None, gnome(m, "skritekGnome"), 0, -30, tween=True).key(
        SKRITEK_STOP, y=20, tween=True).key(SKRITEK_END, y=-30)
    chimney.hotspot("button", -40, -40, 80, 80)

    # The bed.
    bed_frames = BED_FIRST_POSE + BED_POSE_STEP * (len(BED_POSES) - 1)
    bed = t.clip("skritekPostel", 640, 500, frames=bed_frames, w=180, h=70, fill="#D7BDE2")
    for i, pose in enumerate(BED_POSES):
        bed.label(pose, BED_FIRST_POSE + i * BED_POSE_STEP)
    bed.place(None, gnome(m, "postelGnome"), 0, -10, tween=True).key(
        BED_FIRST_POSE + BED_POSE_STEP * 2, y=-70, tween=True).key(bed_frames, y=-10)
    bed.hotspot("buttonOut", -90, -45, 180, 90, label="buttonOut")
    bed.hotspot("buttonOver", -90, -45, 180, 90, label="buttonOver")

    # The cabinet and its drawer with the coin.
    cabinet = t.clip("skrinka", 800, 500, frames=SKRINKA_END, w=120, h=80, fill="#6E2C00")
    cabinet.label("stop", SKRINKA_STOP).label("end", SKRINKA_END)
    drawer = m.symbol("skrinkaSuplik")
    drawer.rect(-55, -12, 110, 24, "#A04000")
    drawer.clip("mince", 0, -4, frames=COIN_FRAMES, w=20, h=20, fill="#F1C40F")
    cabinet.place("suplik", drawer, 0, -10, tween=True).key(SKRINKA_STOP, y=30, tween=True).key(
        SKRINKA_END, y=-10)
    cabinet.hotspot("button", -60, -40, 120, 80)

    # The foreground, above everything, taking no touches.
    fore = t.sprite("fore")
    fore.rect(0, 570, 960, 30, "#4E342E")

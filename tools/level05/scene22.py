"""Level 5, scene 22: the dead end "slepa02" with the puppet theatre.

The main timeline waits on frame 2, and the party stands at "slepa02-krizovatka" (frame 3). The walk-in
from "roz08", the walk-out and the six shows follow, each stopped on its closing label; the first show
holds its voice cue "slepa02-kasparekSound". The lights "svetla" (45 frames, lit at 40), the seed
"pecka" with its tap area "peckaButton" (shown in the sixth show only), the theatre's tap area "button" and the exit "button21"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_22"
WAIT = 2
REST = 3
LENGTH = 14
SHOWS = ["slepa02-kasparek", "slepa02-drak", "slepa02-spejbl", "slepa02-zlo01", "slepa02-zlo02", "slepa02-zlo03"]
ANIMS = ["slepa02-z-roz08-do-slepa02", "slepa02-z-slepa02-do-roz08"] + SHOWS
STARTS = {name: 5 + i * (LENGTH + 2) for i, name in enumerate(ANIMS)}
FRAMES = max(STARTS.values()) + LENGTH + 1
LIGHTS = 45
LAMPS = [(80 + 100 * i, 100 + (i % 2) * 40) for i in range(8)]
POLLEN = [("p1_1", 175), ("p1_2", 250), ("p1_3", 200), ("p1_4", 205), ("p2_5", 185), ("p2_6", 32),
          ("p2_7", 183), ("p2_8", 103), ("p2_9", 2), ("p2_10", 136), ("p3_11", 220), ("p3_12", 25),
          ("p3_13", 180), ("p3_14", 55), ("p4_15", 50), ("p4_16", 250), ("p4_17", 125), ("p4_18", 1),
          ("p4_19", 220)]


def build(m: Movie) -> None:
    m.title("Level 5, scene 22: the puppet theatre")
    t = m.root
    t.frames(FRAMES)
    t.stop(WAIT)
    t.label("slepa02-krizovatka", REST).stop(REST)
    for name, first in STARTS.items():
        t.walk(name, first, first + LENGTH, stop_end=True)
    t.label("slepa02-kasparekSound", STARTS["slepa02-kasparek"] + 4)
    common.party(m, t, 300, 440)
    theatre = t.clip("divadlo", 620, 280, frames=1, w=260, h=200, fill="#9C6644")
    theatre.text("theatre", -40, 80, 120, 16, size=10)
    lights = t.clip("svetla", 620, 160, frames=LIGHTS, w=240, h=20, fill="#F2C14E", alpha=0.3)
    lights.stop(1)
    sixth = (STARTS["slepa02-zlo03"], STARTS["slepa02-zlo03"] + LENGTH)
    t.clip("pecka", 620, 330, w=30, h=30, fill="#7F5539", at=sixth)
    t.hotspot("peckaButton", 595, 305, 50, 50, at=sixth)
    t.hotspot("button", 500, 190, 240, 110)
    common.lanterns(m, t, LAMPS)
    common.pollen(m, t, POLLEN)
    t.exit("button21", 10, 300, 90, 160, to="21 roz08")

"""Level 4, scene 18: street V01, the first street off the square.

The party rests at "V01" (frame 2, stopped). The walks follow on the main timeline, each stopped on
its closing label: in from the square and from the ant nest, out to the square, the two tries
towards the nest (the first, with the lantern, is scared back by the ant; the second, after the coin,
goes in), the two runs towards street V02 (both come back), and the coin animation "V01-penizek",
where the lantern is lost. The sound cues lie on the walks that carry them. The lantern `lampion`,
the ant `mravenecStatik`, the coin `penizek` (tapped through `penizekButton`), the ant `mravenec` and
three ant runs `sber1` … `sber3` (looping timelines whose frames cue their sounds) stand in the street.
"""

from scenemovie.movie import Movie

from level04 import street

STEM = "4_18"

WALK = 20
COIN = 30
PARTY = (480, 440)
SQUARE_SIDE = (-40, 460)
NEST_SIDE = (1000, 420)
V02_SIDE = (700, 250)
SBER_FRAMES = 210

# (walk, frames, where it starts, where it ends, cues as (label, frames into the walk))
WALKS = [
    ("V01-z-Mest-do-V01", WALK, SQUARE_SIDE, PARTY, []),
    ("V01-z-Mrav-do-V01", WALK, NEST_SIDE, PARTY, []),
    ("V01-z-V01-do-Mest", WALK, PARTY, SQUARE_SIDE, []),
    ("V01-z-V01-do-Mrav1", WALK, PARTY, PARTY,
     [("mravenecSound", 5), ("leknutiSound1", 8), ("jekotSound", 10)]),
    ("V01-z-V01-do-Mrav2", WALK, PARTY, NEST_SIDE, []),
    ("V01-z-V01-do-V02", WALK, PARTY, PARTY,
     [("krupSound", 5), ("leknutiSound2", 8), ("leknutiNalevoSound", 12)]),
    ("V01-z-V01-do-V02b", WALK, PARTY, PARTY, [("prekvapeniSound", 6)]),
    ("V01-penizek", COIN, PARTY, PARTY, [("lampionSound", 10)]),
]
# Where each ant run's sounds start and end (its own frames).
SBER = {"sber1": (120, 90), "sber2": (480, 130), "sber3": (820, 110)}


def build(m: Movie) -> None:
    m.title("Level 4, scene 18: street V01")
    t, party = street.rest(m, *PARTY, label="V01")
    street.walks(t, party, WALKS)
    for i in range(1, 10):
        t.clip(f"leaf0{i}", 60 + (i - 1) * 105, 20, w=50, h=30, fill="#4F9D69")
    t.clip("lampion", 400, 300, w=40, h=60, fill="#F4D03F")
    t.clip("mravenecStatik", 620, 380, w=70, h=50, fill="#5D4037")
    t.clip("mravenec", 760, 330, w=70, h=50, fill="#6D4C41")
    t.clip("penizek", 300, 520, w=30, h=30, fill="#D4AC0D")
    for name, (x, y) in SBER.items():
        t.clip(name, x, y, frames=SBER_FRAMES, w=50, h=20, fill="#3E2723")
    t.hotspot("penizekButton", 270, 490, 60, 60)
    t.exit("button22", 10, 330, 100, 220, to="square")
    t.exit("buttonV01", 850, 300, 100, 220, to="ant nest")
    t.exit("buttonV02", 650, 150, 110, 140, to="street V02")

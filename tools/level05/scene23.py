"""Level 5, scene 23: the cave ("sluj") with its web of ropes.

Frame 1 is blank; the party stands at the entrance before the flute on "sluj01-rozcesti" (frame 2).
The walks follow one another as SEGMENTS lists them, each WALK frames unless given; where a walk has no
closing label of its own it runs on into the next one: "vchod01" into the stop "rozcesti00", "vchod11"
into the walk closed by "vchod12end", "vchod15" to "vchod16end", "vchod19end" on to "vchod20end", and
the fall "sluj-pad" runs on into "vchod13", so it ends at the stop V13. The seed window lies inside
"rozcesti01". The glow creature "zarivka" asks for the flute over frames 2-147, the predator "dravec"
barks over 2-98."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_23"
WALK = 14
# (label, closing label or None, cues at offsets from the label, stop on the closing label)
SEGMENTS = [
    ("sluj01-prichod01", "sluj01-prichod01end", {}, True),
    ("sluj01-prechod01", "sluj01-prechod01end",
     {"truba1": 2, "truba2": 4, "dravecIn": 6, "dravecPad": 8, "dravecPad2": 10}, True),
    ("sluj01-odchod01", "sluj01-odchod01end", {}, True),
    ("vychod01", "vychod01end", {}, True),
    ("vchod01", None, {"ch1": 3}, False),
    ("rozcesti00", "rozcesti00end", {}, True),
    ("rozcesti01", "rozcesti01end", {"peckaTakeStart": 2, "peckaTakeEnd": 12}, True),
    ("vchod02", "vchod02end", {"skok": 4}, True),
    ("vchod04", "vchod04end", {}, True),
    ("vchod03", "vchod03end", {}, True),
    ("vchod09", "vchod09end", {"ch2": 3}, True),
    ("vchod10", "vchod10end", {}, True),
    ("vchod11", None, {"skok2": 4}, False),
    ("vchod12", "vchod12end", {}, True),
    ("ze-sluj01-do-sluj02", "ze-sluj01-do-sluj02end", {}, True),
    ("ze-sluj02-do-sluj01", "ze-sluj02-do-sluj01end", {"ch3": 3}, True),
    ("vchod14", "vchod14end", {}, True),
    ("vchod15", None, {}, False),
    ("vchod16", "vchod16end", {}, True),
    ("vchod17", "vchod17end", {}, True),
    ("vchod18", "vchod18end", {}, True),
    ("vchod19", "vchod19end", {}, False),
    ("vchod20", "vchod20end", {}, True),
    ("sluj-pad", None, {"pad": 2, "dopad": 5, "vylekani": 8, "poskok": 11}, False),
    ("vchod13", "vchod13end", {}, True),
    ("vchod20-B", "vchod20-Bend", {"vchod20-Bstop": 5, "ch4": 8}, True),
]
UNLABELLED = {"vchod12", "vchod16", "vchod20"}  # only their closing labels are named
ROPES = ["buttonR1", "buttonV2", "buttonV3", "buttonV9", "buttonV10", "buttonV11", "buttonV14", "buttonV15",
         "buttonV17", "buttonV18", "buttonV19"]
POLLEN = [("pyl1", 205), ("pyl2", 175), ("pyl3", 250), ("pyl4", 200), ("pyl5", 185), ("pyl6", 175),
          ("pyl7", 183), ("pyl8", 32), ("pyl9", 103), ("pyl10", 2), ("pyl11", 55), ("pyl12", 15),
          ("pyl13", 120), ("pyl14", 180)]
GLOW_FRAMES = 147
PREDATOR_FRAMES = 98


def layout() -> tuple[list[tuple[str, int]], list[int], int]:
    labels = [("sluj01-rozcesti", 2)]
    stops = [2]
    frame = 4
    for name, end, cues, stop_end in SEGMENTS:
        first = frame
        if name not in UNLABELLED:
            labels.append((name, first))
        for cue, offset in cues.items():
            labels.append((cue, first + offset))
        last = first + WALK
        if end:
            labels.append((end, last))
        if stop_end:
            stops.append(last)
        frame = last + (2 if stop_end else 1)
        if name == "vchod01":
            frame = last + 1  # straight on into the stop R0
    return labels, stops, frame


def pollen_groups(m: Movie, t) -> None:
    grain = m.symbol(m.unique_id("pollenGrain23"), kind="shape")
    grain.circle(0, 0, 3, "#FFF6B0")
    inner = m.symbol(m.unique_id("pollenInner23"), frames=10)
    inner.place(None, grain)
    drift = m.symbol(m.unique_id("pollenDrift23"), frames=common.POLLEN_FRAMES)
    drift.place("p", inner, tween=True).key(common.POLLEN_FRAMES // 2, x=40, y=-30, tween=True) \
        .key(common.POLLEN_FRAMES, x=0, y=0)
    pyl = t.clip("pyl", 0, 0, art=False)
    for g, at in (("pyl1", (200, 150)), ("pyl2", (650, 150))):
        group = pyl.clip(g, *at, art=False)
        for i, (name, _start) in enumerate(POLLEN):
            group.place(name, drift, 30 * (i % 7), 25 * (i // 7))


def build(m: Movie) -> None:
    m.title("Level 5, scene 23: the cave")
    t = m.root
    labels, stops, total = layout()
    t.frames(total)
    t.labels(labels)
    t.stop(*stops)
    common.party(m, t, 120, 440)
    pollen_groups(m, t)
    glow = t.clip("zarivka", 250, 380, frames=GLOW_FRAMES, w=90, h=90, fill="#9BE564")
    glow.stop(1)
    t.hotspot("zarivkaButton", 205, 335, 90, 90)
    predator = t.clip("dravec", 820, 140, frames=PREDATOR_FRAMES, w=100, h=70, fill="#7D4E57")
    predator.stop(1)
    predator.hotspot("button", -50, -35, 100, 70)
    t.clip("artefakt", 885, 455, w=40, h=40, fill="#FFD23F")
    t.hotspot("kamenButton", 840, 420, 90, 70)  # over the sun
    seed = t.clip("pecka", 520, 300, art=False)
    seed.clip("pecka", 0, 0, w=24, h=24, fill="#F4A259")
    t.hotspot("peckaButton", 495, 275, 50, 50)
    t.exit("button15", 10, 380, 90, 160, to="15 roz06")
    for i, name in enumerate(ROPES):
        t.hotspot(name, 120 + 75 * i, 540, 65, 50)

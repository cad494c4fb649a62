"""Scene 17: a meadow with three crossroads, six exits (four to scene 16, one each to 18 and 22), the
grasshopper hiding behind three leaves (`skakavec`) and its burrow (`skakavecNora`)."""

from scenemovie.movie import Movie

START = 2
CROSSROADS = {"17-rozcesti01": 3, "17-rozcesti02": 4, "17-rozcesti03": 5}
RUN = 6
PLACES = {"17-rozcesti01": (300, 470), "17-rozcesti02": (520, 500), "17-rozcesti03": (700, 430)}

# The burrow episode on the scene's own timeline. The party's jumps after the grasshopper: 01 and 02
# end on labels that jump to the hole, 03 runs on into it. Frames between the "end" labels and the
# next part are only skipped by those jumps.
EPISODE = [("17-skakavec01", 7, 12), ("17-skakavec02", 13, 18), ("17-skakavec03", 19, 24),
           ("17-skakavec-u-diry01", 25, 32)]
NORA = 35  # "17-skakavec-nora01"
NORA_STOP1, VETVICKA, NORA_STOP2, END = 40, 43, 48, 66
OUT = ("17-skakavec-u-diry02", 70, 77)
BURROW = (33, 69)

WALK = 8
# Each walk with the edge of the screen where it starts (arrivals) or ends (departures) and the
# crossroads at its other end.
ARRIVALS = {"17-z-16-do-17A": ((20, 420), "17-rozcesti01"), "17-z-16-do-17B": ((20, 540), "17-rozcesti02"),
            "17-z-18-do-17": ((940, 300), "17-rozcesti03"), "17-z-22-do-17": ((940, 520), "17-rozcesti03")}
DEPARTURES = {
    "17-z-17-do-16A": ("17-rozcesti01", (20, 400)), "17-z-17-do-16AA": ("17-rozcesti01", (20, 440)),
    "17-z-17-do-16B": ("17-rozcesti02", (20, 540)), "17-z-17-do-16C": ("17-rozcesti03", (20, 400)),
    "17-z-17-do-16D": ("17-rozcesti03", (20, 440)), "17-z-17-do-18A": ("17-rozcesti01", (940, 300)),
    "17-z-17-do-18B": ("17-rozcesti02", (940, 300)), "17-z-17-do-18C": ("17-rozcesti03", (940, 300)),
    "17-z-17-do-22A": ("17-rozcesti03", (940, 520)), "17-z-17-do-22B": ("17-rozcesti01", (940, 520)),
    "17-z-17-do-22C": ("17-rozcesti02", (940, 520))}
EXITS = {"button16a": (0, 330, "16 A"), "button16aa": (0, 440, "16 AA"), "button16b": (110, 500, "16 B"),
         "button16bb": (0, 200, "16 BB"), "button18": (850, 200, "18"), "button22": (850, 420, "22")}
LEAVES = [1] + list(range(3, 16))

# The grasshopper: rests on frame 1 behind leaf A, B or C; a hop or a jump into the burrow is a
# stretch of its timeline closed by its "end" label; "hopsnuti" cues sound inside the hops.
HOP = 6
HOPS = ["Skakavec-z-A-do-B", "Skakavec-z-A-do-C", "Skakavec-z-B-do-C", "Skakavec-z-B-do-A",
        "Skakavec-z-C-do-B", "Skakavec-z-C-do-A", "Skakavec-z-A-do-nora", "Skakavec-z-B-do-nora",
        "Skakavec-z-C-do-nora"]
LEAF_ANCHOR = (321, 319)  # the stem's point, relative to the leaf's position
LEAF_STEMS = {"A": (320, 330), "B": (440, 300), "C": (560, 330)}
HOLE = (450, 420)
RUST_FRAMES = 175
TELO_FRAMES = 180


def build(m: Movie) -> None:
    m.title("Scene 17: the grasshopper behind the leaves")
    t = m.root
    t.frames(OUT[2])
    t.label("17-start", START).stop(START)
    for name, frame in CROSSROADS.items():
        t.label(name, frame).stop(frame)
    t.label("run", RUN).stop(RUN)
    for name, first, last in EPISODE + [OUT]:
        t.walk(name, first, last)
    t.labels({"17-skakavec-nora01": NORA, "noraStop1": NORA_STOP1, "vetvickaSound": VETVICKA,
              "noraStop2": NORA_STOP2, "end": END})

    for i in LEAVES:
        t.clip(f"leaf{i:02d}", 40 + (i - 1) * 62, 40 + (i % 4) * 18, w=36, h=22, fill="#4F9D69")
    for name, x in (("vetev01", 120), ("vetev02", 820)):
        t.clip(name, x, 150, w=150, h=20, fill="#6E4B2A").clip("bunky", 0, -20, w=50, h=16)

    # The grasshopper and its leaves, in the scene's coordinates.
    skakavec = t.clip("skakavec", 0, 0, frames=1 + len(HOPS) * HOP, art=False)
    skakavec.stop(1)
    body = m.symbol("skakavecBody")
    body.ellipse(-20, -12, 40, 24, "#58D68D").text("skakavec", -20, -12, 60, 14, size=9)
    pose = skakavec.place(None, body, *LEAF_STEMS["A"])
    cue = 1
    for i, name in enumerate(HOPS):
        first = 2 + i * HOP
        skakavec.walk(name, first, first + HOP - 1)
        frm, to = name.split("-z-")[1].split("-do-")
        a = LEAF_STEMS[frm]
        b = HOLE if to == "nora" else LEAF_STEMS[to]
        pose.key(first, x=a[0], y=a[1] - 60, tween=True).key(first + HOP - 1, x=b[0], y=b[1] - 60)
        if to != "nora" and cue <= 7:
            skakavec.label(f"hopsnuti{cue}", first + 2)
            cue += 1
    for n, stem in enumerate(LEAF_STEMS.values(), start=1):
        x, y = stem[0] - LEAF_ANCHOR[0], stem[1] - LEAF_ANCHOR[1]
        leaf = skakavec.clip(f"list0{n}", x, y, art=False)
        leaf.polygon([(LEAF_ANCHOR[0], LEAF_ANCHOR[1]), (LEAF_ANCHOR[0] - 45, LEAF_ANCHOR[1] - 90),
                      (LEAF_ANCHOR[0] + 45, LEAF_ANCHOR[1] - 90)], "#27AE60")
        leaf.text(f"list0{n}", LEAF_ANCHOR[0] - 25, LEAF_ANCHOR[1] - 80, 60, 14, size=9)
        rust = skakavec.clip(f"listRust0{n}", stem[0], stem[1], frames=RUST_FRAMES, w=16, h=16,
                             fill="#ABEBC6")
        rust.stop(1)

    # The burrow, on the episode's frames inside it only.
    nora = t.clip("skakavecNora", *HOLE, frames=END - NORA + 1, at=BURROW, w=240, h=140, fill="#6E2C00")
    nora.hotspot("button", -40, -40, 80, 60)
    inside = nora.clip("skakavec", 0, 10, art=False)
    telo = inside.clip("telo", 0, 0, frames=TELO_FRAMES, w=50, h=26, fill="#58D68D")
    telo.label("chroupani", 1).label("reakce", 119)
    t.hotspot("button", 620, 300, 120, 80, at=BURROW, label="button (push on)")

    t.clip("foreground", 480, 585, w=960, h=30, fill="#1E8449")

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 100, 100, to=to)

    # The party on the scene's timeline during the episode.
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    jump = t.place(None, party, *PLACES["17-rozcesti01"], at=(EPISODE[0][1], OUT[2]), tween=True)
    for (name, first, last), place in zip(EPISODE[:3], PLACES.values()):
        if first > EPISODE[0][1]:
            jump.key(first, x=place[0], y=place[1], tween=True)
        jump.key(last, x=HOLE[0], y=HOLE[1] - 40)
    rest = PLACES["17-rozcesti03"]
    jump.key(OUT[1], x=HOLE[0], y=HOLE[1] - 40, tween=True).key(OUT[2], x=rest[0], y=rest[1])

    walks = [*ARRIVALS, *DEPARTURES]
    run = t.clip("run", 0, 0, frames=len(walks) * WALK, art=False)
    p = run.place(None, party, *ARRIVALS[walks[0]][0], tween=True)  # its state is the first walk's start
    for i, name in enumerate(walks):
        first, last = 1 + i * WALK, (i + 1) * WALK
        run.walk(name, first, last, stop_end=True)
        if name in ARRIVALS:
            edge, rest = ARRIVALS[name]
            start, end = edge, PLACES[rest]
        else:
            rest, edge = DEPARTURES[name]
            start, end = PLACES[rest], edge
        if first > 1:
            p.key(first, x=start[0], y=start[1], tween=True)
        p.key(last, x=end[0], y=end[1])

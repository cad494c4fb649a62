"""Scene 16: a forest crossroads to scenes 15, 17 and 18 with the scarecrow (`strasilka`), the nose
creature (`nosal`), the ghost waiting here after scene 18 (`duch`) and two looping birds."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "16-rozcesti"
RUN = 4
# A dragonfly buzzing past on the scene timeline (its own stretch, played only by a jump).
BUZZ = [("ptakSound1", 6, 10), ("ptakSound2", 12, 16)]

WALKS = [("16-z-15-do-16", 2, 16), ("16-z-17-do-16", 17, 31), ("16-z-18-do-16", 32, 46),
         ("16-z-16-do-15", 47, 61), ("16-z-16-do-17", 62, 76), ("16-z-16-do-18", 77, 91)]
EXITS = {"button15": (10, 330, "15"), "button17": (850, 120, "17"), "button18": (850, 380, "18")}
PARTY = (420, 500)

# The scarecrow: asleep on 1, wakes to "stop1", walks to "stop2" and "stop3"; the rattle `chrest`
# stands in its "stop3" pose and ends on its frame 74.
STOPS = {"stop1": 10, "stop2": 20, "stop3": 30}
CHREST_FRAMES = 74
NOSAL_FRAMES = 73
DUCH_FRAMES = 41  # the ghost's animation ends on 41
BIRDS = [("ptak01", 13, 180, 150), ("ptak02", 14, 700, 110)]


def build(m: Movie) -> None:
    m.title("Scene 16: the scarecrow and the nose creature")
    t = m.root
    t.frames(BUZZ[-1][2])
    t.label("16-start", START).label("16-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN, BUZZ[0][2], BUZZ[-1][2])
    for name, first, last in BUZZ:
        t.walk(name, first, last)

    for i in [1, 2] + list(range(4, 11)):  # no leaf03 in this scene
        t.clip(f"leaf{i:02d}", 60 + (i - 1) * 95, 60 + (i % 3) * 20, w=40, h=24, fill="#4F9D69")

    for name, frames, x, y in BIRDS:
        bird = t.clip(name, x, y, frames=frames, w=50, h=30, fill="#2E86C1")
        bird.stop(1)
        bird.hotspot("button", -30, -20, 60, 40)

    scarecrow = t.clip("strasilka", 250, 430, frames=STOPS["stop3"], art=False)
    scarecrow.labels(STOPS).stop(1, *STOPS.values())
    chrest = scarecrow.clip("chrest", 0, -90, frames=CHREST_FRAMES, w=60, h=20, fill="#F4D03F",
                            at=STOPS["stop3"])
    chrest.stop(1)
    # The scarecrow moves forward from pose to pose.
    body = m.symbol("strasilkaBody")
    body.rect(-35, -75, 70, 150, "#A0522D", 0.8).text("strasilka", -35, -75, 70, 16, size=10)
    scarecrow.place(None, body, tween=True).key(STOPS["stop1"], y=-10, tween=True).key(
        STOPS["stop2"], x=40, tween=True).key(STOPS["stop3"], x=80)

    scarecrow.hotspot("button", -45, -85, 90, 170)

    nosal = t.clip("nosal", 620, 470, frames=NOSAL_FRAMES, w=60, h=50, fill="#C0392B")
    nosal.stop(1)
    nosal.hotspot("button", -35, -30, 70, 60)

    duch = t.clip("duch", 560, 300, frames=DUCH_FRAMES, w=50, h=70, fill="#ECF0F1")
    duch.stop(1)
    duch.hotspot("button", -30, -40, 60, 80)

    foreground = t.clip("foreground", 480, 580, w=960, h=40, fill="#1E8449")
    foreground.clip("bunky", -300, -10, w=120, h=30)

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
        far = EXITS["button" + (b if a == "16" else a)]
        edge = (far[0] + 50, far[1] + 100)
        start, end = (edge, PARTY) if b == "16" else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

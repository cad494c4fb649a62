"""Scene 18: a dead end from scene 16 where the ghost's chase begins, with five birds and two nests.

The ghost's clip `duch` stands on 1 until tapped; its sound sets in at "zvukStart" and it vanishes
at "animationEnd".
"""

from scenemovie.movie import Movie

from level02.forest import foreground, leaves, looping_bird, nest, two_part_bird, two_stop_bird, waiting_bird

START = 2
REST = 3  # "18-rozcesti"
RUN = 4
WALKS = [("18-z-16-do-18", 2, 14), ("18-z-18-do-16", 15, 27)]
PARTY = (560, 500)
EXIT = (850, 330)
GHOST_FRAMES = 32
GHOST = {"zvukStart": 10, "animationEnd": 30}


def build(m: Movie) -> None:
    m.title("Scene 18: the ghost's first hiding place")
    t = m.root
    t.frames(RUN)
    t.label("18-start", START).label("18-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN)

    leaves(t, range(1, 7))
    two_part_bird(t, "ptak01", 120, 130)
    waiting_bird(t, "ptak02", 280, 100, 250)
    looping_bird(t, "ptak03", 430, 140)
    two_stop_bird(t, "ptak04", 600, 110)
    looping_bird(t, "ptak05", 760, 150, stop=12, end=26)
    nest(t, "hnizdoOprava", 200, 260, 228)
    nest(t, "hnizdo02", 700, 250, 168)

    ghost = t.clip("duch", 420, 330, frames=GHOST_FRAMES, w=60, h=80, fill="#ECF0F1")
    ghost.labels(GHOST).stop(1)
    ghost.hotspot("button", -35, -45, 70, 90)

    foreground(t)
    t.exit("button16", *EXIT, 100, 140, to="16")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    edge = (EXIT[0] + 50, EXIT[1] + 100)
    p = run.place(None, party, *PARTY)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-18") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

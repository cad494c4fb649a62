"""Scene 17: a dead end from scene 16 where the ghost lays its eggs and a key lies in a nest.

The ghost's clip `duch`: an idle loop (frames 1-110, tap windows 2-25, 33-60, 77-105, "gotoStart"
at its end), three approaches "ptak04-A"/"-B"/"-C" into the landing "ptak04-D" (the eggs lie there
and wait on "ptak04-Dend"), then the hatching with its sound labels, the white bird ("ptak-bily",
before the key is in the nest) and "animationEnd". The ghost figure `duch` (48 frames, stopped by
the game on 44) stands from the landing's end on; the key `klic` (14 frames, stopped by the game on
12) and its tap target lie in the nest from "klicSound" on.
"""

from scenemovie.movie import Movie

from level02.forest import foreground, leaves, looping_bird, nest, waiting_bird

START = 2
REST = 3  # "17-rozcesti"
RUN = 4
JUCHU = (5, 20)
BUZZ = [("ptakSound1", 22, 26), ("ptakSound2", 28, 32)]
WALKS = [("17-z-16-do-17", 2, 14), ("17-z-17-do-16", 15, 27)]
PARTY = (380, 500)
EXIT = (10, 330)

GHOST_FRAMES = 180
GHOST = {
    "gotoStart": 110,
    "ptak04-A": 111, "ptak04-Aend": 120,
    "ptak04-B": 121, "ptak04-Bend": 130,
    "ptak04-C": 131,
    "ptak04-D": 141, "ptak04-Dend": 150,
    "prd1": 153, "redkvicak1": 156, "prd2": 159, "redkvicak2": 162, "prd3": 165, "redkvicak3": 168,
    "ptak-bily": 171, "klicSound": 174, "animationEnd": GHOST_FRAMES,
}
FIGURE_FRAMES = 48
KEY_FRAMES = 14


def build(m: Movie) -> None:
    m.title("Scene 17: the ghost's eggs and the key")
    t = m.root
    t.frames(BUZZ[-1][2])
    t.label("17-start", START).label("17-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN, JUCHU[1], BUZZ[0][2], BUZZ[-1][2])
    t.walk("juchu", *JUCHU)
    for name, first, last in BUZZ:
        t.walk(name, first, last)

    leaves(t, [1, 2, 3, 5, 6])  # no leaf04 in this scene
    t.clip("hnizdo1", 640, 200, w=90, h=30, fill="#784212")
    t.clip("hnizdo2", 820, 260, w=90, h=30, fill="#784212")

    nest(t, "hnizdo01", 150, 260, 150)
    nest(t, "hnizdo02", 300, 200, 228)
    for name, x, y, length in [("ptak01", 120, 120, 13), ("ptak02", 260, 100, 13), ("ptak04", 420, 90, 13),
                               ("ptak05", 540, 140, 124), ("ptak06", 900, 110, 13)]:
        waiting_bird(t, name, x, y, length)
    looping_bird(t, "ptak03", 760, 90)
    looping_bird(t, "ptak07", 900, 200, stop=10, end=24)

    ghost = t.clip("duch", 640, 330, frames=GHOST_FRAMES, w=60, h=80, fill="#ECF0F1")
    ghost.labels(GHOST)
    ghost.hotspot("button", -35, -45, 70, 90, at=(1, GHOST["gotoStart"]))
    for i, dx in enumerate([-70, 0, 70], start=1):
        ghost.hotspot(f"vejce0{i}", dx - 25, 40, 50, 40, at=(GHOST["ptak04-D"], GHOST["ptak04-Dend"]))
    ghost.clip("duch", 0, -60, frames=FIGURE_FRAMES, w=50, h=60, fill="#D5D8DC",
               at=(GHOST["ptak04-Dend"], GHOST_FRAMES))
    key = ghost.clip("klic", 0, -100, frames=KEY_FRAMES, w=30, h=20, fill="#F1C40F",
                     at=(GHOST["klicSound"], GHOST_FRAMES))
    key.stop(1)
    ghost.hotspot("klicButton", -25, -120, 50, 40, at=(GHOST["klicSound"], GHOST_FRAMES))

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
        start, end = (edge, PARTY) if name.endswith("do-17") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])

"""Scene 5: three bees wake on the leaf, the fourth tap sends the feather flying to scene 4."""

from scenemovie.movie import Movie

ARRIVE = ("05-z-04-do-05", 10, 40)
FLIGHT = ("05-pirko01", 50, 90)
CHUZE = 75
LEAVE = ("05-z-05-do-04", 100, 130)


def build(m: Movie) -> None:
    m.title("Scene 5: the feather on the leaf")
    t = m.root
    t.frames(LEAVE[2])
    t.stop(2)
    # The arrival's end is where a resumed save lands, so it stops there.
    t.walk(*ARRIVE, stop_end=True)
    t.walk(*FLIGHT, stop_end=True)
    t.label("chuze", CHUZE)
    t.walk(*LEAVE, stop_end=True)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, -40, 540, tween=True).key(ARRIVE[2], x=220, tween=False).key(
        CHUZE, x=220, tween=True).key(FLIGHT[2], x=-40, tween=False).key(LEAVE[1], x=220, tween=True).key(
        LEAVE[2], x=-40)
    feather = m.symbol("flyingFeather", kind="shape")
    feather.rect(-35, -12, 70, 24, "#FFFFFF")
    t.place(None, feather, 560, 330, at=(FLIGHT[1], FLIGHT[2]), tween=True).key(FLIGHT[2], x=-60, y=120)

    t.exit("button4", 10, 300, 110, 200, to="4")
    t.strands(3, 700, 590, dx=50)
    vetev = t.clip("vetev", 480, 40, w=800, h=50)
    vetev.clip("bunky", 100, 0, w=80, h=30)
    t.hotspot("listButton", 480, 300, 160, 90, label="listButton (leaf)")
    for name, x, frames in [("bee01", 420, 110), ("bee02", 560, 70), ("bee03", 680, 100)]:
        t.clip(name, x, 260, frames=frames, w=30, h=24, fill="#F1C40F")

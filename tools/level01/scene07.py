"""Scene 7: the six poppy heads and the bee; the only exit goes back to scene 8."""

from scenemovie.movie import Movie

ARRIVE = ("07-z-08-do-07-A", 2, 40)
LEAVE = ("07-z-07-A-do-08", 50, 80)

# Tap areas of the six poppy heads, left to right (top-left corners).
HEAD_X = [300, 390, 480, 570, 660, 750]
HEAD_Y = 330


def build(m: Movie) -> None:
    m.title("Scene 7: six poppy heads and a bee")
    t = m.root
    t.frames(LEAVE[2])
    t.walk(*ARRIVE, stop_end=True)
    t.walk(*LEAVE, stop_end=True)

    # The party: walks in from the left, rests, walks back out.
    walker = m.symbol("party", kind="shape")
    walker.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, walker, -40, 520, tween=True).key(ARRIVE[2], x=200, tween=False).key(
        LEAVE[1], x=200, tween=True).key(LEAVE[2], x=-40)

    t.exit("button8", 10, 220, 110, 200, to="8")
    vetev = t.clip("vetev", 480, 70, w=700, h=50)
    vetev.clip("bunky", 200, 0, w=80, h=30)
    for i, x in enumerate([150, 330, 610, 820], start=1):
        t.clip(f"leaf0{i}", x, 150, w=50, h=30, fill="#4F9D69")
    t.strands(10, 250, 560, dx=50)

    for n, x in enumerate(HEAD_X, start=1):
        t.clip(f"makA0{n}", x + 40, HEAD_Y - 40, w=70, h=50, fill="#C0392B")
        t.clip(f"makA0{n}m", x + 40, HEAD_Y - 80, frames=2, w=40, h=30, fill="#E67E22")
        t.clip(f"makB0{n}", x + 40, HEAD_Y - 40, frames=10, w=70, h=50, fill="#7F8C8D", visible=False)
        t.hotspot(f"makA0{n}b", x, HEAD_Y, 80, 70)

    bee = t.clip("vcela02", 150, 260, frames=500, w=40, h=30, fill="#F1C40F")
    bee.label("stop1", 179).label("stop2", 431)
    t.hotspot("vcela02button1", 100, 230, 90, 60, visible=False)
    t.hotspot("vcela02button2", 820, 230, 90, 60, visible=False)
    t.clip("vcela03", 860, 120, frames=300, w=40, h=30, fill="#F39C12")

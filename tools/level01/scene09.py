"""Scene 9: the first mayfly, and after its hatch the swarm of fourteen; the exit goes to scene 10."""

from scenemovie.movie import Movie

ARRIVE = ("09-z-10-do-09", 2, 30)
LEAVE = ("09-z-09-do-10", 40, 70)

# The swarm: mayfly number -> frame count of its clip (its animation ends a few frames earlier:
# one-time mayflies stop at 185, 52, 235, 31, 26, 38, 93; repeatable ones go back to 1 at 23).
SWARM = {2: 190, 3: 57, 4: 30, 5: 240, 6: 30, 7: 30, 8: 30, 9: 30, 10: 36, 11: 31, 12: 43, 13: 30,
         14: 30, 15: 98}


def build(m: Movie) -> None:
    m.title("Scene 9: the mayflies")
    t = m.root
    t.frames(LEAVE[2])
    t.walk(*ARRIVE, stop_end=True)
    t.walk(*LEAVE, stop_end=True)

    walker = m.symbol("party", kind="shape")
    walker.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, walker, 900, 540, tween=True).key(ARRIVE[2], x=600, tween=False).key(
        LEAVE[1], x=600, tween=True).key(LEAVE[2], x=900)

    t.exit("button10", 840, 380, 110, 200, to="10")
    vetev = t.clip("vetev", 480, 60, w=760, h=40)
    vetev.clip("bunky", -250, 0, w=80, h=30)
    for i in range(1, 9):
        t.clip(f"leaf0{i}", 100 + (i - 1) * 100, 110, w=40, h=24, fill="#4F9D69")
    t.strands(17, 60, 590, dx=45)

    first = t.clip("jepice", 420, 320, frames=300, w=60, h=40, fill="#D35400")
    first.stop(1)
    t.hotspot("jepiceButton", 380, 290, 90, 70)
    t.clip("jepiceDav", 480, 200, frames=40, w=200, h=60, fill="#AF7AC5")

    for i, (n, frames) in enumerate(SWARM.items()):
        x = 120 + (i % 7) * 110
        y = 190 + (i // 7) * 170
        fly = t.clip(f"jepice{n}", x + 35, y + 25, frames=frames, w=50, h=30, fill="#F0B27A")
        fly.stop(1)
        t.hotspot(f"jepice{n}Button", x, y, 70, 50)

"""Scene 3: a dead end off scene 4 where the third feather drifts until it is caught."""

from scenemovie.movie import Movie

ARRIVE = ("03-z-04-do-03", 10, 40)
REST = 50
LEAVE = ("03-z-03-do-04", 60, 90)
JOY = ("radost", 100, 130)


def build(m: Movie) -> None:
    m.title("Scene 3: catch the flying feather")
    t = m.root
    t.frames(JOY[2])
    # Frame 2 waits for the set-up; the walks and the joy stop at their ends.
    t.stop(2, REST)
    t.walk(*ARRIVE, stop_end=True)
    t.label("03-pirko01", REST)
    t.walk(*LEAVE, stop_end=True)
    t.walk(*JOY, stop_end=True)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, 1000, 540, tween=True).key(ARRIVE[2], x=760, tween=False).key(
        LEAVE[1], x=760, tween=True).key(LEAVE[2], x=1000, tween=False).key(JOY[1], x=760, y=520, tween=True).key(
        JOY[2], y=540)

    t.exit("button4", 840, 360, 110, 200, to="4")
    vetev = t.clip("vetev", 480, 40, w=800, h=50)
    vetev.clip("bunky", 100, 0, w=80, h=30)
    for i, x in enumerate([120, 260, 400, 560, 700, 860], start=1):
        t.clip(f"leaf0{i}", x, 110, w=50, h=30, fill="#4F9D69")
    t.strands(16, 60, 590, dx=40)
    for i in range(1, 6):
        t.clip(f"muska0{i}", 100 + 150 * i, 200 + 20 * (i % 2), frames=40, w=20, h=16, fill="#2C3E50")
    t.clip("vcela01", 200, 420, frames=80, w=30, h=24, fill="#F1C40F")
    t.clip("vcela02", 420, 460, frames=80, w=30, h=24, fill="#F1C40F")
    # The bumblebee whose frames 270 and 610 cue its sounds.
    t.clip("vcela03", 640, 420, frames=700, w=30, h=24, fill="#F39C12")
    t.clip("flyingFeather", 480, 300, w=70, h=24, fill="#FFFFFF")

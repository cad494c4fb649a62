"""Scene 1: seven seeds to open, then the closing sequence (from frame 8) that ends in the film."""

from scenemovie.movie import Movie

# The closing sequence: the seven sound cues, the dream, the music fade and the hand-over.
CLOSING = 8
CUES = [(f"a{n}", 10 + 4 * (n - 1)) for n in range(1, 8)]
SEN_SOUND = 40
MUSIC_OUT = 60
ANIMATION_END = 100

SEED_X = [150, 260, 370, 480, 590, 700, 810]
SEED_Y = [330, 280, 350, 300, 340, 290, 330]


def build(m: Movie) -> None:
    m.title("Scene 1: seven seeds")
    t = m.root
    t.frames(ANIMATION_END)
    # The seed game waits on frame 2; the closing sequence plays from frame 8 to the end.
    t.stop(2, ANIMATION_END)
    t.labels(CUES)
    t.label("senSound", SEN_SOUND).label("musicOut", MUSIC_OUT).label("animationEnd", ANIMATION_END)
    # What the closing sequence shows: a glow that grows over the seeds.
    glow = m.symbol("glow", kind="shape")
    glow.circle(0, 0, 60, "#FFF3B0", 0.5)
    t.place(None, glow, 480, 300, at=(CLOSING, ANIMATION_END), scaleX=0.2, scaleY=0.2, tween=True).key(
        ANIMATION_END, scaleX=6, scaleY=6)

    for i, (x, y) in enumerate(zip(SEED_X, SEED_Y), start=1):
        # A seed opens over 20 frames, its pod over 15; both wait on frame 1 until tapped.
        seed = t.clip(f"s{i}", x, y, frames=20, w=50, h=50, fill="#A0522D")
        seed.stop(1)
        pod = seed.clip("slupka", 0, -30, frames=15, w=40, h=20, fill="#DEB887")
        pod.stop(1)
        t.hotspot(f"s{i}Button", x - 40, y - 40, 80, 80)

    for n, x in enumerate([120, 480, 840], start=1):
        moon = t.clip(f"moon0{n}", x, 70, frames=30, w=60, h=60, fill="#F5F5DC")
        moon.stop(30)

    # 63 strands in three rows along the bottom, and the layer for their touch circles.
    n = 1
    for row, y in enumerate([520, 560, 600]):
        for col in range(21):
            t.strand(f"ch{n}", 30 + 45 * col + 15 * row, y, rotation=(col % 5 - 2) * 6, flip=(n % 2 == 0))
            n += 1
    t.sprite("blankCirclesHolder")

"""The shooting place's clips that its three fights (scenes 6, 7 and 8) share: the shot slots (a shot
"strelaN", its tail "ocasN" and its explosion "vybuchN" of 25 frames, N = 1 ... 6), the loss fade
"fade" (25 frames, empty on frames 1 and 25 so that it never takes a touch there) and a monster's eye
(32 frames: open and held on frame 1, going on 2 ... 31, gone on 32).

The shots lie below the monsters and the lantern, so a finger on the lantern never lands on the shot
sitting there."""

from scenemovie.movie import Movie, Timeline

SLOTS = 6
EXPLOSION = 25
FADE = 25
EYE = 32


def shots(m: Movie, t: Timeline, x=480, y=520) -> None:
    """The six shot slots, all at (x, y); the scene moves and shows them."""
    shot = m.symbol("shot", frames=8)
    shot.circle(0, 0, 8, "#FFF3B0")
    tail = m.symbol("shotTail", frames=8)
    tail.rect(-40, -3, 40, 6, "#FFE066", 0.6)
    boom = m.symbol("explosion", frames=EXPLOSION)
    flash = m.symbol("explosionFlash", kind="shape")
    flash.circle(0, 0, 12, "#FF9F1C")
    boom.place(None, flash, at=(1, EXPLOSION - 1), tween=True).key(EXPLOSION - 1, scaleX=3, scaleY=3, alpha=0.1)
    for n in range(1, SLOTS + 1):
        t.place(f"ocas{n}", tail, x, y)
        t.place(f"strela{n}", shot, x, y)
        t.place(f"vybuch{n}", boom, x, y)


def fade(m: Movie, t: Timeline) -> None:
    """The loss fade over the whole stage."""
    clip = m.symbol("lossFade", frames=FADE)
    cover = m.symbol("lossCover", kind="shape")
    cover.rect(0, 0, 960, 600, "#000000")
    clip.place(None, cover, at=(2, FADE - 1), alpha=0.2, tween=True).key(12, alpha=1, tween=True).key(FADE - 1, alpha=0.1)
    t.place("fade", clip)


def eye(m: Movie) -> Timeline:
    """The symbol of a monster's eye."""
    if "monsterEye" in m.symbols:
        return m.symbols["monsterEye"]
    s = m.symbol("monsterEye", frames=EYE)
    s.stop(1)
    ball = m.symbol("monsterEyeBall", kind="shape")
    ball.circle(0, 0, 6, "#FFFFFF")
    s.place(None, ball, at=(1, EYE - 2), tween=True).key(EYE - 2, scaleX=0.1, scaleY=0.1)
    return s


def eyes(m: Movie, holder: Timeline, names, radius=20) -> None:
    """Eyes named `names` in a row across the holder."""
    count = len(names)
    for i, name in enumerate(names):
        holder.place(name, eye(m), -radius + (2 * radius * i) / max(1, count - 1), -radius / 2)

"""Scene 27: the caterpillar concert. Seven instruments on; the triangle ends it."""

from scenemovie.movie import Movie

LABELS = [("prichod", 4), ("r1", 8), ("koncertStart", 12), ("zazipuji", 14), ("housenka2", 18),
          ("triangl", 24), ("concert-final", 30), ("zmizeni", 34), ("animationEnd", 38)]
HOT = [("bubon", 120), ("kytara", 220), ("pistala", 320), ("dudy", 560), ("harmonika", 660),
       ("kule", 760), ("pusa", 860)]


def build(m: Movie) -> None:
    m.title("Scene 27: the caterpillar concert")
    t = m.root
    t.frames(38)
    t.labels(LABELS)
    h1 = t.clip("housenka1", 220, 300, frames=20, w=260, h=80, fill="#A3C85A")
    h1.clip("bubon", -80, 0, frames=10, w=40, h=40)
    kytara = h1.clip("kytara", 0, 0, frames=10, w=40, h=40)
    kytara.clip("kytara", 0, 0, frames=10, w=20, h=20)
    kytara.clip("ruka", 10, 10, frames=10, w=20, h=20)
    pistala = h1.clip("pistala", 80, 0, frames=10, w=40, h=40)
    pistala.clip("pistala", 0, 0, frames=10, w=20, h=20)
    h2 = t.clip("housenka2", 710, 300, frames=20, w=340, h=80, fill="#A3C85A")
    h2.clip("pusa", 140, 0, frames=10, w=40, h=40)
    dudy = h2.clip("dudy", -140, 0, frames=10, w=40, h=40)
    for i in (1, 2, 3):
        dudy.clip(f"tr{i}", -15 + 15 * i, 0, frames=10, w=10, h=20)
    harm = h2.clip("harmonika", -50, 0, frames=10, w=40, h=40)
    harm.clip("harmonika", 0, 0, frames=10, w=20, h=20)
    kule = h2.clip("kule", 50, 0, frames=10, w=40, h=40)
    kule.clip("kulnik", 0, 0, frames=10, w=20, h=20)
    t.hotspot("button", 420, 470, 120, 80, label="button (start)")
    for name, x in HOT:
        t.hotspot(name, x - 40, 380, 80, 70)
    t.hotspot("dvaTriangl", 430, 160, 100, 80)
    t.clip("foreground", 480, 580, w=960, h=40, fill="#2E4A2E")

"""Scene 28: the carousel wish. Wind the crank ten turns; the carousel runs."""

from scenemovie.movie import Movie

LABELS = [("prichod", 4), ("naskoceniSound", 10), ("r2", 16), ("r2end", 26), ("pout", 183),
          ("trumpetistaStart", 186), ("trumpetistaEnd", 200)]
RIDERS = ["pirko", "houba", "makovice", "vetev", "lampion"]


def build(m: Movie) -> None:
    m.title("Scene 28: the carousel and its crank")
    t = m.root
    t.frames(200)
    t.labels(LABELS)
    t.stop(183)
    crank = t.clip("klika", 760, 380, w=20, h=20, fill="#34495E")
    # At rotation 0 the arm points down: the drag turns it to face the finger (angle - 90).
    crank.rect(-4, 0, 8, 70, "#34495E")
    crank.hotspot("handle", -20, 50, 40, 40, label="handle")
    kolotoc = t.clip("kolotoc", 360, 300, frames=40, w=360, h=220, fill="#E67E22")
    kolotoc.clip("kruh", 0, -60, frames=100, w=300, h=30)
    kolotoc.clip("lano", -100, 0, frames=20, w=10, h=80)
    kolotoc.clip("lano2", 100, 0, frames=20, w=10, h=80)
    for i, name in enumerate(RIDERS):
        kolotoc.clip(name, -120 + 60 * i, 60, frames=4, w=40, h=40, fill="#8E5572")
    t.hotspot("button", 300, 470, 140, 80, label="button (ride on)")
    t.clip("foreground", 480, 580, w=960, h=40, fill="#2E4A2E")
    t.clip("pout1", 120, 120, frames=40, w=80, h=60)
    t.clip("pout2", 860, 120, frames=40, w=80, h=60)

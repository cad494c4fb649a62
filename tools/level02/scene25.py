"""Scene 25: the moon wish. Two taps on the swing fly the party to the moon and back."""

from scenemovie.movie import Movie

LABELS = [("r1", 8), ("r2", 14), ("r2end", 18), ("kosmir02", 22), ("kosmir02moon", 28),
          ("moonEnd", 40), ("padani", 42), ("houpacka02", 50), ("hopikSkok", 52), ("zmizeni", 56),
          ("navrat", 60), ("animationEnd", 70)]
MOON = (28, 41)


def build(m: Movie) -> None:
    m.title("Scene 25: the swing and the moon")
    t = m.root
    t.frames(70)
    t.labels(LABELS)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, 420, 520, tween=True).key(22, y=520, tween=True).key(28, y=120).key(
        42, y=120, tween=True).key(50, y=520)
    for i in range(1, 9):
        t.clip(f"leaf0{i}", 80 + 110 * i, 90 + 30 * (i % 2), w=50, h=30, fill="#4F9D69")
    t.clip("foreground", 480, 580, w=960, h=40, fill="#2E4A2E")
    t.hotspot("button", 360, 380, 140, 160, label="button (swing)")
    moon = t.clip("moon", 700, 140, at=MOON, w=160, h=160, fill="#F4F1DE")
    clip = moon.clip("moonClip", 0, 0, frames=20, w=120, h=120, fill="#E0E0C0")
    clip.label("sputnik", 3).label("landing", 6)
    clip.hotspot("button", -60, -60, 120, 120, label="moon button")

"""Scene 26: the flush-lever wish. Pull the lever down; a visitor brings a gift."""

from scenemovie.movie import Movie

LABELS = [("prichod", 4), ("r1", 10), ("smich1", 16), ("r2", 20), ("zmizeni", 26), ("animationEnd", 32)]


def build(m: Movie) -> None:
    m.title("Scene 26: the flush lever")
    t = m.root
    t.frames(32)
    t.labels(LABELS)
    lever = t.clip("splachovadlo", 480, 115, frames=88, w=40, h=60, fill="#7F8C8D")
    lever.stop(1)
    t.hotspot("button", 420, 60, 120, 120, label="button (grip / gift)")
    t.clip("leaf01", 300, 150, w=50, h=30, fill="#4F9D69")
    t.clip("leaf02", 660, 170, w=50, h=30, fill="#4F9D69")
    t.clip("foreground", 480, 580, w=960, h=40, fill="#2E4A2E")
    t.clip("vlocky", 480, 300, frames=240, w=900, h=20, fill="#FFFFFF")

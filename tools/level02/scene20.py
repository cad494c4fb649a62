"""Scene 20: a short flight film; its end leads on to scene 21."""

from scenemovie.movie import Movie

END = 30


def build(m: Movie) -> None:
    m.title("Scene 20: the bee's flight (film)")
    t = m.root
    t.frames(END)
    t.label("animationEnd", END)
    t.stop(END)
    bee = m.symbol("bee", kind="shape")
    bee.rect(-40, -30, 80, 60, "#F1C40F")
    t.place(None, bee, 80, 480, tween=True).key(END, x=880, y=120)

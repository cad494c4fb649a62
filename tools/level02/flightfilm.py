"""The bee's flight films of scenes 20, 21 and 22: the bee crosses the screen; "animationEnd" at the end."""

from scenemovie.movie import Movie

END = 30


def build_film(m: Movie, scene: int) -> None:
    m.title(f"Scene {scene}: the bee's flight (film)")
    t = m.root
    t.frames(END)
    t.label("animationEnd", END)
    t.stop(END)
    bee = m.symbol("bee", kind="shape")
    bee.rect(-40, -30, 80, 60, "#F1C40F")
    t.place(None, bee, 80, 480, tween=True).key(END, x=880, y=120)

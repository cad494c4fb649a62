"""The lantern of level 6: its body `telo` holds the light clip `svetlo`, one frame a light step
(frames 1 ... 5; the scenes stop it at the light, so no light shows frame 1 and more than five the
last). A lantern is placed as a clip named by its scene ("l", "lKokon", ...)."""

from scenemovie.movie import Movie, Timeline

LIGHT_STEPS = 5


def light_symbol(m: Movie) -> Timeline:
    """The light clip: a glow that grows with the frame."""
    if "lanternLight" in m.symbols:
        return m.symbols["lanternLight"]
    light = m.symbol("lanternLight", frames=LIGHT_STEPS)
    light.stop(*range(1, LIGHT_STEPS + 1))
    glow = m.symbol("lanternGlow", kind="shape")
    glow.circle(0, 0, 10, "#FFE066")
    p = light.place(None, glow, alpha=0.2)
    for step in range(2, LIGHT_STEPS + 1):
        p.key(step, alpha=0.2 + 0.2 * (step - 1), scaleX=1 + 0.25 * (step - 1), scaleY=1 + 0.25 * (step - 1))
    return light


def lantern(m: Movie, t: Timeline, name: str, x, y, at=None, telo=True, **state) -> Timeline:
    """A lantern clip `name` with `telo.svetlo` (or `svetlo` alone when `telo` is false)."""
    clip = t.clip(name, x, y, at=at, art=False, **state)
    clip.rect(-14, -22, 28, 36, "#B5651D", 0.8)
    holder = clip.clip("telo", art=False) if telo else clip
    holder.place("svetlo", light_symbol(m))
    return clip

"""The lamps of level 5's crossroads "roz05" and "roz06": a clip resting unlit on frame 1 that lights up
to "end" (LAMP_END), with its tap area "button" and its pollen "roj" ("p1" ... "p15")."""

from __future__ import annotations

from scenemovie.movie import Movie, Timeline

from level05 import common

LAMP_END = 12


def lamp(m: Movie, t: Timeline, name: str, at: tuple[float, float]) -> Timeline:
    c = t.clip(name, *at, frames=LAMP_END, art=False)
    c.label("end", LAMP_END).stop(1, LAMP_END)
    glass = m.symbol(m.unique_id(f"{name}Glass"), kind="shape")
    glass.circle(0, 0, 14, "#FFE08A")
    c.place(None, glass, alpha=0.3, tween=True).key(LAMP_END, alpha=1)
    particle = m.symbols.get("swarmParticle05") or common._glow(m, "swarmParticle05", common.PARTICLE_FRAMES,
                                                                 common.PARTICLE_LIT, "circle", "#FFF6B0", 4)
    roj = m.symbol(m.unique_id(f"{name}Roj"))
    for i in range(1, common.PARTICLES + 1):
        roj.place(f"p{i}", particle, 8 * ((i - 1) % 5) - 16, 8 * ((i - 1) // 5) - 30)
    c.place("roj", roj)
    c.text(name, -24, 16, 60, 16, size=10)
    c.hotspot("button", -20, -20, 40, 40)
    return c

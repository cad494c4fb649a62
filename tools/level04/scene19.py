"""Level 4, scene 19: street V02 with the ant guard.

Frame 2 shows the street before the party comes. The walk in from the ant nest "V02-z-Mrav01-do-V02"
ends, stopped, on its closing label, where the party stands (a resumed game stands there at once);
the run back "V02-z-V02-do-Mrav01" follows, stopped on its closing label. The guard stands as
`mravenecStatik` and goes off as `mravenec` (its own animation, stopped at its end); `button` is the
hot spot on the guard, `buttonIn` the way on past it, `buttonMrav` the way back to the nest; the
branch `vetev` hangs over the street and takes no touch.
"""

from scenemovie.movie import Movie

STEM = "4_19"

WALK = 18
PARTY = (460, 460)
NEST_SIDE = (-40, 480)
GUARD = (720, 400)
GUARD_FRAMES = 30


def build(m: Movie) -> None:
    m.title("Level 4, scene 19: street V02 and the ant guard")
    t = m.root
    walk_in = (3, 2 + WALK)
    run_back = (walk_in[1] + 1, walk_in[1] + WALK)
    t.frames(run_back[1])
    t.walk("V02-z-Mrav01-do-V02", *walk_in, stop_end=True)
    t.walk("V02-z-V02-do-Mrav01", *run_back, stop_end=True)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *NEST_SIDE, at=walk_in, tween=True).key(walk_in[1], x=PARTY[0], y=PARTY[1])
    t.place(None, party, *PARTY, at=run_back, tween=True).key(run_back[1], x=NEST_SIDE[0], y=NEST_SIDE[1])
    for i in range(1, 7):
        t.clip(f"leaf0{i}", 80 + (i - 1) * 160, 30, w=50, h=30, fill="#4F9D69")
    t.clip("vetev", 480, 110, w=400, h=30, fill="#6D4C41")
    t.clip("mravenecStatik", *GUARD, w=80, h=70, fill="#5D4037")
    guard = t.clip("mravenec", *GUARD, frames=GUARD_FRAMES, w=80, h=70, fill="#BF360C")
    guard.stop(GUARD_FRAMES)
    t.hotspot("button", GUARD[0] - 50, GUARD[1] - 45, 100, 90)
    t.exit("buttonIn", 840, 260, 110, 200, to="past the guard")
    t.exit("buttonMrav", 10, 330, 100, 220, to="ant nest")

"""Level 3, scene 11: the bank with the fisherman, the worm and the crab.

The fisherman's three animations play on the main timeline: his story ("11-rybar01", he needs a
worm), the cast after the worm ("11-rybar02", a fish pulls him away; its end hands over to scene
24) and his return with the crab ("11-rybar03", the crab lands on the bank at "rakFished", his card
at "kartaRybar"). The walks from and to scenes 10 and 12 play on the walk clip."""

from scenemovie.movie import Movie

from level03.bankroad import branch, party, rest, run_clip

STEM = "3_11"
# Name, first and last frame; the last carries the closing label and a stop.
ANIMATIONS = [("11-rybar01", 10, 30), ("11-rybar02", 40, 70), ("11-rybar03", 80, 110)]
CUES = {"rybarSound1": 13,
        "nahodiSound": 42, "pcheSound": 46, "rybkaSound": 50, "cloumaSound": 55, "stahneSound": 60,
        "priplujeSound": 83, "podekujeSound": 88, "rakFished": 95, "kartaRybar": 100}
WALKS = [("11-z-10-do-11", 10, 25, (60, 450)), ("11-z-12-do-11", 30, 45, (900, 430)),
         ("11-z-11-do-10", 50, 65, (60, 450)), ("11-z-11-do-12", 70, 85, (900, 430))]
FISHERMAN = (640, 300)
CRAB = (560, 470)


def build(m: Movie) -> None:
    m.title("Level 3, scene 11: the fisherman, the worm and the crab")
    t = rest(m, "11-rozcesti01", ANIMATIONS[-1][2])
    t.rect(0, 340, 960, 260, "#5DADE2")
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last, stop_end=True)
    t.labels(CUES)
    # The fisherman of the animations (the sitting one, "rybar", is hidden while they play).
    actor = m.symbol("fishermanActor", kind="shape")
    actor.rect(-35, -70, 70, 70, "#7D3C98")
    t.place(None, actor, *FISHERMAN, at=(10, 30))
    t.place(None, actor, *FISHERMAN, at=(40, 70), tween=True).key(70, x=980, y=380)
    t.place(None, actor, 980, 380, at=(80, 110), tween=True).key(110, x=FISHERMAN[0], y=FISHERMAN[1])
    party(m, t, 480, 430, at=(10, 110))

    branch(t)
    t.exit("button10", 10, 380, 100, 160, to="10")
    t.exit("button12", 850, 330, 100, 160, to="12")
    rybar = t.clip("rybar", *FISHERMAN, frames=20, w=80, h=90, fill="#7D3C98")
    rybar.rect(30, -60, 6, 80, "#5D4037")
    t.hotspot("rybarButton", FISHERMAN[0] - 80, FISHERMAN[1] - 70, 160, 140)
    t.clip("rak", *CRAB, frames=10, w=70, h=44, fill="#D9572B")
    run_clip(m, t, WALKS, 90)

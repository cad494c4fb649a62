"""Level 6, scene 4: the seven snake-flowers.

The party walks in ("S03-vchod") and rests at "S03-krizovatka" (stopped) by the row of flowers h1 ... h7,
the seed on the left and the pump on the right. Each flower clip has 89 frames: 1 the rest of state 0,
2-25 the change to state 1 (25 its rest), 26-50 the change back, 51-89 a refusal (a shake in the
position the flower's own tap gives it). Flowers 2, 4 and 5 are up in state 0, the others down.

The stop runs "S03-zastaveni01" ... "S03-zastaveni06" send the seed to flower N and hide flowers 1 ... N
at their hide labels ("h3out5": flower 3 in run 5), drawing their own; the finale ("S03-finale") lets
the seed pass the row (hide labels "h1out7" ... "h6out7", the pump's pollen at "cerpadloOut", the lantern
a step up at "lSvetloPlus"). The walk-out "S03-odchod" leads back to scene 1. Lanterns: "l" (with its
body) throughout, "lv" in the walk-in, "lz" in the stop runs and "l2" in the finale."""

from scenemovie.movie import Movie

from level06.lantern import lantern

STEM = "6_04"

WALK_IN = (3, 22)
CROSSROADS = 24
RUN = 30  # six stop runs of 40 frames
RUN_LENGTH = 40
HIDE_STEP = 2  # frames between the hide labels of a run
FINALE = 270
FINALE_LENGTH = 60
POLLEN_OUT = 30  # frames into the finale
LIGHT_UP = 40
WALK_OUT = 335
WALK_LENGTH = 20
FRAMES = WALK_OUT + WALK_LENGTH - 1

FLOWERS = 7
FLOWER_FRAMES = 89
# Flowers whose state 0 is up.
UP_IN_STATE_0 = {2, 4, 5}
# Flowers whose refusal shakes them down (the others refuse while up).
REFUSE_DOWN = {7}
FLOWER_Y = 430
HEAD_UP = -110
HEAD_DOWN = -35

PARTY = (110, 330)
SEED = (60, 440)
PUMP = (880, 230)


def flower_x(n: int) -> int:
    return 220 + (n - 1) * 95


def flower(m: Movie, t, n: int) -> None:
    """Flower n: a stem and a head that rises or droops with the frame, its touch child "button"."""
    f = t.clip(f"h{n}", flower_x(n), FLOWER_Y, frames=FLOWER_FRAMES, art=False)
    f.rect(-4, -100, 8, 100, "#4E7D3A")
    head = m.symbol(f"flowerHead{n}")
    head.ellipse(-26, -16, 52, 32, "#7A3E9D")
    head.text(str(n), -5, -9, 20, 16, size=12, color="#FFFFFF")
    rest0, rest1 = (HEAD_UP, HEAD_DOWN) if n in UP_IN_STATE_0 else (HEAD_DOWN, HEAD_UP)
    refusal = HEAD_DOWN if n in REFUSE_DOWN else HEAD_UP
    p = f.place(None, head, 0, rest0, tween=True)
    p.key(25, y=rest1).key(26, y=rest1, tween=True).key(50, y=rest0)
    p.key(51, y=refusal, rotation=-15, tween=True)
    for frame, turn in ((60, 15), (70, -15), (80, 15)):
        p.key(frame, rotation=turn, tween=True)
    p.key(89, rotation=0)
    f.hotspot("button", -35, -140, 70, 150)


def run_flower(m: Movie):
    """What a run draws in place of a hidden flower: the flower bent over the seed's way."""
    if "runFlower" in m.symbols:
        return m.symbols["runFlower"]
    s = m.symbol("runFlower", kind="shape")
    s.ellipse(-30, -30, 60, 24, "#B07CC6")
    return s


def seed(m: Movie):
    if "seed" in m.symbols:
        return m.symbols["seed"]
    s = m.symbol("seed", kind="shape")
    s.circle(0, 0, 14, "#F2C14E")
    return s


def build(m: Movie) -> None:
    m.title("Level 6, scene 4: the seven snake-flowers")
    t = m.root
    t.frames(FRAMES)

    t.walk("S03-vchod", *WALK_IN)
    t.label("S03-krizovatka", CROSSROADS).stop(CROSSROADS)
    party = m.symbol("party4", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, -60, PARTY[1], at=WALK_IN, tween=True).key(WALK_IN[1], x=PARTY[0])
    t.place(None, party, *PARTY, at=(WALK_IN[1] + 1, WALK_OUT - 1))
    t.place(None, party, *PARTY, at=(WALK_OUT, FRAMES), tween=True).key(FRAMES, x=-60)

    pump = t.clip("cerpadlo", *PUMP, w=90, h=120)
    pump.place("pyl", m.symbol("pollen", kind="shape").circle(0, 0, 30, "#FFF4A3", 0.8), 0, -80)

    for n in range(1, FLOWERS + 1):
        flower(m, t, n)

    # The stop runs: the seed rolls to flower N, the flowers it passes bend over its way.
    for n in range(1, 7):
        first = RUN + RUN_LENGTH * (n - 1)
        last = first + RUN_LENGTH - 1
        t.walk(f"S03-zastaveni0{n}", first, last)
        for k in range(1, n + 1):
            hide = first + HIDE_STEP * k
            t.label(f"h{k}out{n}", hide)
            t.place(None, run_flower(m), flower_x(k), FLOWER_Y - 40, at=(hide, last))
        t.place(None, seed(m), *SEED, at=(first, last), tween=True).key(first + 20, x=flower_x(n) - 45)
        lantern(m, t, "lz", PARTY[0] + 40, PARTY[1] - 20, at=(first, last), telo=False)

    # The finale: the seed passes the row, the pump's pollen goes out and the lantern takes a step.
    finale_end = FINALE + FINALE_LENGTH - 1
    t.walk("S03-finale", FINALE, finale_end)
    t.stop(finale_end)
    for k in range(1, 7):
        hide = FINALE + HIDE_STEP * k
        t.label(f"h{k}out7", hide)
        t.place(None, run_flower(m), flower_x(k), FLOWER_Y - 40, at=(hide, finale_end))
    t.label("cerpadloOut", FINALE + POLLEN_OUT).label("lSvetloPlus", FINALE + LIGHT_UP)
    t.place(None, seed(m), *SEED, at=(FINALE, finale_end), tween=True).key(FINALE + 45, x=PUMP[0], y=PUMP[1])
    lantern(m, t, "l2", PARTY[0] + 40, PARTY[1] - 20, at=(FINALE, finale_end), telo=False)

    t.walk("S03-odchod", WALK_OUT, FRAMES, stop_end=True)

    lantern(m, t, "lv", PARTY[0] + 40, PARTY[1] - 20, at=WALK_IN, telo=False)
    lantern(m, t, "l", PARTY[0] + 40, PARTY[1] - 20)
    t.exit("button1", 10, 40, 130, 160, to="1")
    t.hotspot("seminkoButton", SEED[0] - 40, SEED[1] - 40, 80, 80)

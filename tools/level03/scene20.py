"""Level 3, scene 20: the crossroads with the hanging spider and the beetle.

The spider ("pavouk") arrives down its thread ("prichod" ... "prichodEnd" on frame 58) and hangs from
the branch; the game draws its legs into "legs" and moves its body "head". Frame 59 of the spider is
its bridge pose, for a visit that finds the bridge already built. Its loose foot, dragged to the far
side ("hotspot", a triangle inside its box), lands at (544, 343) of the spider, on the hot spot.

The main timeline: "run" (the walks play on the clip "run"), the second crossroads spot on frame 3,
then the beetle's section: "20-brouk01" (the party tries the bridge), "20-brouk02" one second into
it (the later tries), the beetle blocking the bridge while the item can be given ("broukButton" ...
"broukButtonend", with the drop target "broukButton" on those frames only), and the first spot
"20-rozcesti01" where the section comes to rest. Then the beetle's trumpeting ("20-troubeni") and
the flight back to scene 16 ("20-utek"), which the placeholder reaches only by a jump.
"""

from scenemovie.movie import Movie, Timeline

from level03.bankroad import party

STEM = "3_20"

RUN_FRAME = 2
SPOT2 = 3
BROUK01 = 10
BROUK02 = 35  # one second (25 frames) into the same try
WINDOW = (45, 95)
SPOT1 = 100
TROUBENI = (110, 140)
UTEK = (150, 170)
FRAMES = 170

# Where the party rests at the two spots, and where the walks come from or go to.
PARTY1 = (200, 500)
PARTY2 = (700, 500)
FAR16 = (-40, 520)
FAR21 = (1000, 380)
WALKS = [("20-z-16-do-20", 10, 25, FAR16, PARTY1),
         ("20-z-21-do-20", 30, 45, FAR21, PARTY2),
         ("20-z-20-do-16A", 50, 65, PARTY1, FAR16),
         ("20-z-20-do-16B", 70, 85, PARTY2, FAR16),
         ("20-z-20-do-21A", 90, 105, PARTY2, FAR21),
         ("20-z-20-do-21B", 110, 125, PARTY1, FAR21)]

# The spider movie: its origin on the branch.
SPIDER = (260, 110)
LEG_DISTANCE = 153
PRICHOD = 5
PRICHOD_END = 58
BRIDGE_FRAME = 59
BRIDGE_HEAD = (267, 171, -148)
BRIDGE_FOOT = (544, 343)
# The far side: a triangle whose centre is where the bridge's foot lands.
HOTSPOT = (SPIDER[0] + BRIDGE_FOOT[0] - 75, SPIDER[1] + BRIDGE_FOOT[1] - 55)
HOTSPOT_SHAPE = [(0, 0), (150, 0), (75, 110)]
BEETLE = (600, 330)


def spider(m: Movie, t: Timeline) -> None:
    s = m.symbol("pavouk", frames=BRIDGE_FRAME)
    s.label("prichod", PRICHOD).label("prichodEnd", PRICHOD_END).stop(PRICHOD_END, BRIDGE_FRAME)
    legs = m.symbol("pavouk.legs")
    s.place("legs", legs)
    thread = m.symbol("pavouk.thread", kind="shape")
    thread.rect(-1, 0, 2, LEG_DISTANCE, "#444444")
    s.place(None, thread, at=(1, PRICHOD_END - 1))
    head = m.symbol("pavouk.head")
    head.ellipse(-25, -20, 50, 40, "#2E2E2E").circle(-8, -6, 4, "#FFFFFF").circle(8, -6, 4, "#FFFFFF")
    s.place("head", head, 0, -60, tween=True).key(PRICHOD_END, x=0, y=LEG_DISTANCE).key(
        BRIDGE_FRAME, x=BRIDGE_HEAD[0], y=BRIDGE_HEAD[1], rotation=BRIDGE_HEAD[2])
    # The bridge as the movie draws it: both legs from the body to the feet.
    bridge = m.symbol("pavouk.bridge", kind="shape")
    bridge.polygon([(0, 0), BRIDGE_HEAD[:2], BRIDGE_FOOT, BRIDGE_HEAD[:2]],
                   line={"width": 2, "color": "#2E2E2E"}, fill="#2E2E2E", alpha=0)
    s.place(None, bridge, at=BRIDGE_FRAME)
    t.place("pavouk", s, *SPIDER)


def walks(m: Movie, t: Timeline) -> Timeline:
    run = t.clip("run", 0, 0, frames=125, art=False)
    run.stop(1)
    p = party(m, run, *PARTY1)
    for label, first, last, start, end in WALKS:
        run.walk(label, first, last)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
    return run


def build(m: Movie) -> None:
    m.title("Level 3, scene 20: the hanging spider and the beetle")
    t = m.root
    t.frames(FRAMES)
    t.label("run", RUN_FRAME).stop(RUN_FRAME)
    t.label("20-rozcesti02", SPOT2).stop(SPOT2)
    t.label("20-brouk01", BROUK01).label("20-brouk02", BROUK02)
    t.label("broukButton", WINDOW[0]).label("broukButtonend", WINDOW[1])
    t.label("20-rozcesti01", SPOT1).stop(SPOT1)
    t.walk("20-troubeni", *TROUBENI, stop_end=True)
    t.walk("20-utek", *UTEK, stop_end=True)

    # The gap and its two sides.
    t.rect(0, 560, 360, 40, "#6E8B3D").rect(700, 520, 260, 80, "#6E8B3D")
    vetev01 = t.clip("vetev01", SPIDER[0], SPIDER[1] - 10, w=420, h=24, fill="#6E4B2A")
    vetev01.stop(1)
    vetev02 = t.clip("vetev02", 830, 540, w=240, h=30, fill="#6E4B2A")
    vetev02.clip("bunky", -60, 0, w=70, h=20, fill="#A9CCE3")

    party(m, t, *PARTY2, at=SPOT2)
    # The tries: to the bridge, the beetle pops up, back to the first spot.
    party(m, t, *PARTY1, at=(BROUK01, SPOT1), tween=True).key(WINDOW[0], x=480, y=470, tween=True).key(
        WINDOW[1], x=480, y=470, tween=True).key(SPOT1, x=PARTY1[0], y=PARTY1[1])
    party(m, t, *PARTY1, at=(TROUBENI[0], TROUBENI[1]))
    party(m, t, *PARTY1, at=(UTEK[0], UTEK[1]), tween=True).key(UTEK[1], x=FAR16[0], y=FAR16[1])
    beetle = m.symbol("brouk")
    beetle.ellipse(-40, -30, 80, 60, "#1F618D").text("brouk", -30, -10, 60, 16, size=11)
    t.place(None, beetle, *BEETLE, at=(BROUK02, WINDOW[1]))
    t.place(None, beetle, *BEETLE, at=TROUBENI, tween=True).key((TROUBENI[0] + TROUBENI[1]) // 2, scaleX=1.4,
                                                                scaleY=1.4, tween=True).key(
        TROUBENI[1], scaleX=1, scaleY=1)
    t.hotspot("broukButton", BEETLE[0] - 60, BEETLE[1] - 50, 120, 100, at=WINDOW)

    hotspot = m.symbol("hotspot")
    hotspot.polygon(HOTSPOT_SHAPE, "#FF6F59", 0.35, line={"width": 2, "color": "#FF6F59"})
    hotspot.text("hotspot", 40, 4, 80, 16, size=11)
    t.place("hotspot", hotspot, *HOTSPOT)

    spider(m, t)
    t.exit("button16", 10, 380, 100, 160, to="16")
    t.exit("button21", 850, 220, 100, 150, to="21")
    walks(m, t)

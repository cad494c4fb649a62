"""Level 4, house 8: the vending machine and the stork. The machine `automat` takes three coins: the
coin lying on its floor (`minceZem`, tapped at `minceButton`) or coins dragged from the bar onto
`automatButton`. The first two coins end in a rain inside it ("state1", "state2"); the third runs the
long sequence ("skupinkaStart" hides the party, "d4" ... "d6", "scenegoto" releases the chicken,
"tretiDest", "destEnd") and stops at "state3". The released chicken is the scene's `body`, tapped to
take it (the party cheers in "radost1"). Once the party has left with it the machine is gone and the
stork `cap` stands in the water: its body `telo` leans under the finger, its head `telo.hlava` dips
into the water, and the frog `zaba` jumps; a dip while the frog is within reach catches it
("uloveni" ... "end").

Main timeline after the pattern: the rests "D08-rozcesti02" (the chicken is out) and
"D08-rozcesti03" (the machine is gone), each with its walks "D08-prichodB"/"D08-odchodB" and
"D08-prichodC"/"D08-odchodC", then the joys "radost1" and "radost2".

Machine frames: 1 idle; 2-20 the first coin ("state1" at 20); 21-40 the second ("state2" at 40);
41-80 the third ("state3" at 80). Child frames that the code knows: the floor coin ends at 64, the
inserted coin at 57, the first rain at 19, the second at 29 (its heavy rain `husty` loops 5-10), the
hidden chicken peeks out at 4 and is back in at 25; the chicken `body` ends at 35.

Stork frames: 1 idle; "uloveni" 2, "z1" 6, "z2" 12, "z3" 18, "end" 25. The body's 50 lean poses
stand upright at 26; the head's dip is frames 1-21, the beak in the water at 4. The frog jumps on
200 frames; the stork reaches it on frames 4-8, 52-59 and 184-190.
"""

from scenemovie.movie import Movie

from level04.house import REST_POINT, WALK, House

STEM = "4_08"

MACHINE = (380, 300)
MACHINE_FRAMES = 80
MACHINE_LABELS = {"state1": 20, "state2": 40, "skupinkaStart": 42, "d4": 46, "d5": 52, "d6": 58,
                  "scenegoto": 62, "tretiDest": 64, "destEnd": 76, "state3": 80}
COIN_FLOOR = (-220, 170)
COIN_FRAMES = 64
COIN_INV_FRAMES = 57
RAIN1_FRAMES, RAIN2_FRAMES, HEAVY_FRAMES = 19, 29, 10
HIDDEN_FRAMES, HIDDEN_OUT = 25, 4
# The chicken the machine lets out, and its take.
BODY = (600, 450)
BODY_FRAMES = 35
JOY_FRAMES, JOY_SOUND_AT = 24, 4
PARTY = ("pirko", "makovice", "vetev", "houba", "lampion")

STORK = (700, 300)
STORK_FRAMES = 25
STORK_LABELS = {"uloveni": 2, "z1": 6, "z2": 12, "z3": 18, "end": 25}
LEAN_FRAMES, UPRIGHT = 50, 26
HEAD_FRAMES, HEAD_IN_WATER = 21, 4
FROG_FRAMES = 200
FROG_WINDOWS = ((4, 8), (52, 59), (184, 190))


def _rest(h: House, label: str) -> int:
    frame = h.free
    h.free += 1
    h.frames(frame)
    h.t.label(label, frame).stop(frame)
    return frame


def machine(m: Movie, t) -> None:
    a = t.clip("automat", *MACHINE, frames=MACHINE_FRAMES, art=False)
    a.rect(-120, -160, 240, 300, "#566573", 0.8).text("automat", -110, -155, 120, 16, size=11)
    a.labels(MACHINE_LABELS).stop(1, MACHINE_LABELS["state1"], MACHINE_LABELS["state2"],
                                   MACHINE_LABELS["state3"])
    glass = m.symbol("water", kind="shape")
    glass.rect(-90, -40, 180, 120, "#5DADE2")
    a.place(None, glass, 0, 20, at=(1, MACHINE_LABELS["d5"]))
    a.hotspot("automatButton", -120, -160, 240, 300, label="automatButton (coins)")

    coin = m.symbol("floorCoin")
    coin.ellipse(-12, -12, 24, 24, "#F1C40F")
    zem = a.clip("minceZem", *COIN_FLOOR, frames=COIN_FRAMES, art=False)
    zem.place(None, coin, 0, 0, tween=True).key(COIN_FRAMES, x=200, y=-200)
    a.hotspot("minceButton", COIN_FLOOR[0] - 30, COIN_FLOOR[1] - 30, 60, 60, label="minceButton")
    inv = a.clip("minceInv", 0, -150, frames=COIN_INV_FRAMES, art=False, visible=False)
    inv.place(None, coin, 0, -40, tween=True).key(COIN_INV_FRAMES, y=40)

    hidden = a.clip("kureSchovane", 70, -60, frames=HIDDEN_FRAMES, art=False,
                    at=(1, MACHINE_LABELS["scenegoto"] - 1))
    hen = m.symbol("hiddenHen", kind="shape")
    hen.ellipse(-20, -20, 40, 40, "#F4D03F")
    hidden.place(None, hen, 0, 30, tween=True).key(HIDDEN_OUT, y=0).key(HIDDEN_OUT + 10, tween=True).key(
        HIDDEN_FRAMES, y=30)
    hidden.hotspot("button", -30, -30, 60, 60, label="kureSchovane.button")

    a.clip("dest1", -40, -80, frames=RAIN1_FRAMES, w=60, h=80, fill="#AED6F1", at=(2, MACHINE_LABELS["state2"]))
    rain = a.clip("dest2", 40, -80, frames=RAIN2_FRAMES, w=60, h=80, fill="#85C1E9",
                  at=(MACHINE_LABELS["state1"] + 1, MACHINE_LABELS["destEnd"]))
    rain.clip("husty", 0, 0, frames=HEAVY_FRAMES, w=40, h=60, fill="#2E86C1")


def stork(m: Movie, t) -> None:
    c = t.clip("cap", *STORK, frames=STORK_FRAMES, art=False)
    c.labels(STORK_LABELS).stop(1)
    telo = c.clip("telo", 0, 0, frames=LEAN_FRAMES, art=False)
    neck = m.symbol("storkNeck", kind="shape")
    neck.rect(-8, -120, 16, 150, "#FDFEFE", line={"width": 2, "color": "#273746"})
    telo.place(None, neck, 0, 0, rotation=-40, tween=True).key(UPRIGHT, rotation=0, tween=True).key(
        LEAN_FRAMES, rotation=40)
    head = telo.clip("hlava", 0, -130, frames=HEAD_FRAMES, art=False)
    beak = m.symbol("storkBeak", kind="shape")
    beak.ellipse(-25, -15, 50, 30, "#E74C3C")
    head.place(None, beak, 0, 0, tween=True).key(HEAD_IN_WATER, y=60, tween=True).key(HEAD_FRAMES, y=0)
    c.hotspot("teloButton", -50, -60, 100, 120, label="teloButton")
    frog = c.clip("zaba", -90, 110, frames=FROG_FRAMES, art=False)
    green = m.symbol("frog", kind="shape")
    green.ellipse(-18, -12, 36, 24, "#58D68D")
    jump = frog.place(None, green, 0, 0)
    # High (within the stork's reach) in its windows, low in the water between them.
    for first, last in FROG_WINDOWS:
        jump.key(first - 1, y=0).key(first, y=-60).key(last + 1, y=0)
    caught = m.symbol("frogCaught", kind="shape")
    caught.ellipse(-18, -12, 36, 24, "#1E8449")
    c.place(None, caught, 0, -140, at=(STORK_LABELS["uloveni"], STORK_LABELS["z3"]))


def build(m: Movie) -> None:
    h = House(m, 8, "Level 4, house 8: the vending machine and the stork")
    t = h.t
    party = m.symbol("partyStays8", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    for label, suffix in (("D08-rozcesti02", "B"), ("D08-rozcesti03", "C")):
        rest = _rest(h, label)
        t.place(None, party, *REST_POINT, at=rest)
        h.animation(f"D08-prichod{suffix}", WALK)
        h.animation(f"D08-odchod{suffix}", WALK)
    for n in (1, 2):
        first, last = h.animation(f"radost{n}", JOY_FRAMES)
        t.label(f"radost{n}Sound", first + JOY_SOUND_AT)
        t.place(None, party, *REST_POINT, at=(first, last), tween=True).key(
            first + JOY_SOUND_AT, y=REST_POINT[1] - 60, tween=True).key(last, y=REST_POINT[1])
    # The members, by the door at rest and on the house's first walks.
    for i, name in enumerate(PARTY):
        t.clip(name, 120 + 50 * i, 520, w=40, h=40, fill="#BB8FCE", at=(2, h.odchod[1]))
    machine(m, t)
    stork(m, t)
    t.clip("body", *BODY, frames=BODY_FRAMES, w=70, h=50, fill="#F4D03F")

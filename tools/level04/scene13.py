"""Level 4, house 13: the penguins' hillside. The party comes in by the door at the top of the hill
("D13-rozcesti01"); from there a sledge (`sankyButton`) rides down the hill, and the snow maker
(`snezidlo`) fills the hill with snow in two fillings. At snow level 0 and 1 the ride ends back at the
top; at level 2 the third ride ("D13-sanky03") runs on into the lower area ("D13-rozcesti02"), where
the pumpkin (`kureButton`) holds chicken 8, the igloo (`igluButton`) lets its penguins out one by one
("tucnak1" ... "tucnak12"), a coin rolls out (`minceTucnaci`) and, once dragged 185 to the left, the
igloo gives up its big penguin, which sits down on the party (the avalanche from frame 1055). The
party is pulled out by the feather (`tucnakVelky.pirko`) and cheers; small penguins (`mali`) answer the
igloo from then on.

Frames the code relies on: the penguin clip `tucnaci` (868 frames) rests on 1, 44, 89, 179, 230, 283,
309, 348, 402, 454, 497, 545, 552 (the drag shows 552 ... 598), turns to the avalanche at 599, ends its
exit at 687 and rests freed at 868; `kureTucnaci` rests on 1, 45 and 96 (its `body` picks up until 36);
`minceTucnaci` comes to rest on 44 (its `body` picks up until 25, held on 26); the small penguins'
loops `mali.smycka1` ... `smycka5` run 75 frames each; `tucnakVelky.pirko` rests at y 157 and
`tucnakVelky.tucnak` is 86 x 86.

The snow maker's clip: idle on 1; the first filling "animStart1" ... "D13-snih02" (with
"snezidloState1", "enableSanky1", "animEnd1"), the second "animStart2" ... "D13-snih03" (with
"snezidloState2", "enableSanky2"); its device `snezidlo` loops 30 frames (a filling starts on its
frame 19), its snowfall `snezeni1` is held on 48.
"""

from scenemovie.movie import Movie

from level04.house import DOOR, SQUARE, WALK, party_walks

STEM = "4_13"

# ---- Main timeline ----
UPPER = 2
PRICHOD = (3, 20)
ODCHOD = (21, 38)
SANKY = {"D13-sanky01": (39, 63), "D13-sanky02": (64, 88), "D13-sanky03": (89, 118)}
SNEZIDLO_ENABLE = {"snezidloEnable1": 50, "snezidloEnable2": 75}
ROZCESTI02 = 119
ROZCESTI03 = 120
PRICHOD02 = (121, 138)
ODCHOD02 = (139, 156)
KURE = (157, 180)
RADOST = (181, 205)
RADOST_SOUND = 187
# "tucnak1" starts the first step; "tucnak2" ... "tucnak11" are the rests of the penguin states 1 ... 10,
# each reached on the frame the penguins reach theirs (so the igloo answers again only once the room
# rests); state 11's tap leaves the scene where it stands, and the penguins send it to "tucnak12".
TUCNAK_FIRST = 206
TUCNAK12_AFTER = 10
TUCNAK12_TAHANI_AFTER = 20
# The avalanche: the igloo drag plays the scene on from this frame.
AVALANCHE = 1055
ZAVALENI1_END = 1080
FADE_PIRKO = 1085
TAHANI = 1090
UVOLNENI = (1091, 1120)
LAST = UVOLNENI[1]
LOWER = (ROZCESTI02, LAST)

# ---- Children ----
TUCNACI_FRAMES = 868
TUCNACI_RESTS = (1, 44, 89, 179, 230, 283, 309, 348, 402, 454, 497, 545, 552, 599, 687, 868)
PENGUINS = ("t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t10", "t11")
PENGUIN_FRAMES = 100
KURE_TUCNACI_FRAMES = 96
KURE_BODY_FRAMES = 40
MINCE_FRAMES = 50
MINCE_BODY_FRAMES = 30
SMYCKA_FRAMES = 75
IGLU = (600, 260, 220, 170)
PUMPKIN = (90, 380, 110, 100)
SLEDGE = (120, 190, 170, 90)
BIG_PENGUIN_AT = (470, 250)
PIRKO_Y = 157
BODY = 86

# ---- The snow maker ----
SNEZIDLO_AT = (420, 120)
SNEZIDLO_FIRST = {"animStart1": 2, "snezidloState1": 10, "enableSanky1": 20, "animEnd1": 28, "D13-snih02": 30}
SNEZIDLO_SECOND = {"animStart2": 31, "snezidloState2": 40, "enableSanky2": 50, "D13-snih03": 60}
DEVICE_FRAMES = 30
SNOWFALL_FRAMES = 60


def _main_timeline(t) -> None:
    t.frames(LAST)
    t.label("D13-rozcesti01", UPPER).stop(UPPER)
    t.walk("D13-prichod", *PRICHOD, stop_end=True)
    t.walk("D13-odchod", *ODCHOD, stop_end=True)
    for name, (first, last) in SANKY.items():
        t.walk(name, first, last, stop_end=name != "D13-sanky03")
    t.labels(SNEZIDLO_ENABLE)
    t.label("D13-rozcesti02", ROZCESTI02).stop(ROZCESTI02)
    t.label("D13-rozcesti03", ROZCESTI03).stop(ROZCESTI03)
    t.walk("D13-prichod02", *PRICHOD02, stop_end=True)
    t.walk("D13-odchod02", *ODCHOD02, stop_end=True)
    t.walk("D13-kure", *KURE, stop_end=True)
    t.walk("radost", *RADOST, stop_end=True)
    t.label("radostSound", RADOST_SOUND)
    t.label("tucnak1", TUCNAK_FIRST)
    frame = TUCNAK_FIRST
    for state in range(0, 10):
        frame += TUCNACI_RESTS[state + 1] - TUCNACI_RESTS[state]
        t.label(f"tucnak{state + 2}", frame).stop(frame)
    t.label("tucnak12", frame + TUCNAK12_AFTER).stop(frame + TUCNAK12_AFTER)
    t.label("tucnak12tahani", frame + TUCNAK12_TAHANI_AFTER).stop(frame + TUCNAK12_TAHANI_AFTER)
    assert frame + TUCNAK12_TAHANI_AFTER < AVALANCHE
    t.label("zavaleni1end", ZAVALENI1_END).stop(ZAVALENI1_END)
    t.label("fadePirkoSound", FADE_PIRKO)
    t.label("tahaniPirkem", TAHANI).stop(TAHANI)
    t.label("uvolneni", UVOLNENI[0]).label("uvolneniEnd", UVOLNENI[1]).stop(UVOLNENI[1])


def _party(m: Movie, t) -> None:
    shape = m.symbol("party13", kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    lower = (480, 560)
    party_walks(t, shape, UPPER, PRICHOD, ODCHOD)
    for first, last in SANKY.values():
        t.place(None, shape, SLEDGE[0] + 80, SLEDGE[1] + 60, at=(first, last), tween=True).key(
            last, x=lower[0], y=lower[1])
    t.place(None, shape, *lower, at=(ROZCESTI02, LAST))


def _snow_maker(m: Movie, t) -> None:
    s = t.clip("snezidlo", *SNEZIDLO_AT, frames=SNEZIDLO_SECOND["D13-snih03"], art=False)
    s.rect(-70, -40, 140, 80, "#D6EAF8", 0.8).text("snezidlo (snow maker)", -66, -36, 136, 14, size=9)
    s.labels(SNEZIDLO_FIRST).labels(SNEZIDLO_SECOND)
    s.stop(1, SNEZIDLO_FIRST["D13-snih02"], SNEZIDLO_SECOND["D13-snih03"])
    device = s.clip("snezidlo", 0, 10, frames=DEVICE_FRAMES, w=40, h=30, fill="#5DADE2")
    device.label("fill", 19)
    s.clip("snezeni1", 0, 60, frames=SNOWFALL_FRAMES, w=120, h=20, fill="#FDFEFE")
    s.hotspot("button", -70, -40, 140, 80, label="button (snow maker)")
    # The snow on the hill grows with the fillings.
    snow = m.symbol("snow13", kind="shape")
    snow.rect(-300, 0, 600, 30, "#FDFEFE")
    s.place(None, snow, 0, 200, at=(SNEZIDLO_FIRST["snezidloState1"], SNEZIDLO_SECOND["D13-snih03"]))
    s.place(None, snow, 0, 230, at=(SNEZIDLO_SECOND["snezidloState2"], SNEZIDLO_SECOND["D13-snih03"]))


def _lower_area(m: Movie, t) -> None:
    # The penguins' long clip, with each rest marked on it.
    tucnaci = t.clip("tucnaci", 710, 330, frames=TUCNACI_FRAMES, w=200, h=120, fill="#AEB6BF")
    for n, frame in enumerate(TUCNACI_RESTS):
        tucnaci.label(f"rest{n}", frame)
    t.hotspot("igluButton", *IGLU, label="igluButton (igloo)", visible=False)
    end = t.clip("tucnaciEnd", 140, 530, art=False)
    for n, name in enumerate(PENGUINS):
        end.clip(name, n * 48, 0, frames=PENGUIN_FRAMES, w=40, h=50, fill="#17202A")
    t.clip("kure", PUMPKIN[0] + 55, PUMPKIN[1] + 50, frames=20, w=60, h=50, fill="#F4D03F")
    t.hotspot("kureButton", *PUMPKIN, at=LOWER, label="kureButton (pumpkin)", visible=False)
    # The chicken walks from its first place to its second (1-45) and on to its third (46-96).
    chicken = t.clip("kureTucnaci", 260, 440, frames=KURE_TUCNACI_FRAMES, art=False)
    body = m.symbol("kureTucnaciBody13", frames=KURE_BODY_FRAMES).stop(1)
    body.rect(-28, -28, 56, 56, "#F7DC6F", 0.9).text("chicken 8", -28, -8, 56, 14, size=9)
    chicken.place("body", body, tween=True).key(45, x=60).key(46, x=60, tween=True).key(96, x=140)
    coin = t.clip("minceTucnaci", 560, 480, frames=MINCE_FRAMES, art=False)
    coin_body = coin.clip("body", 0, 0, frames=MINCE_BODY_FRAMES, w=36, h=36, fill="#F5B041").stop(1)
    coin_body.text("coin", -14, -6, 30, 12, size=8)
    coin.hotspot("button", -25, -25, 50, 50, label="mince")
    statik = t.clip("tucnakVelkyStatik", 850, 470, w=90, h=110, fill="#1C2833")
    statik.text("big penguin", -40, 40, 90, 14, size=9, color="#FFFFFF")
    mali = t.clip("mali", 640, 450, art=False)
    for n in range(1, 6):
        mali.clip(f"smycka{n}", (n - 3) * 40, 0, frames=SMYCKA_FRAMES, w=30, h=36, fill="#212F3D").stop(1)


def _avalanche(t) -> None:
    t.hotspot("velkyTucnakButton", 400, 150, 160, 200, at=(AVALANCHE, LAST), label="velkyTucnakButton",
              visible=False)
    big = t.clip("tucnakVelky", *BIG_PENGUIN_AT, at=(AVALANCHE, LAST), art=False)
    body = big.clip("tucnak", 0, 150, w=BODY, h=BODY, fill="#1B2631", art=False)
    body.rect(-BODY / 2, -BODY, BODY, BODY, "#1B2631")
    big.clip("pirko", 0, PIRKO_Y, w=20, h=40, fill="#ECF0F1")
    big.hotspot("button", -80, 40, 160, 160, label="pull")


def build(m: Movie) -> None:
    m.title("Level 4, house 13: the penguins' hillside")
    t = m.root
    _main_timeline(t)
    _party(m, t)
    _snow_maker(m, t)
    t.hotspot("sankyButton", *SLEDGE, at=(UPPER, SANKY["D13-sanky03"][1]), label="sankyButton (sledge)")
    _lower_area(m, t)
    _avalanche(t)
    t.exit("dvereButton", *DOOR, to=str(SQUARE))
    assert WALK == PRICHOD[1] - PRICHOD[0] + 1

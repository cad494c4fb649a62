"""Level 4, house 14: the ball game. The party watches the training (`trenink`, a 92-frame loop on the
rest "D14" and the walks), a tap on `konecTreninguButton` ends it ("D14-konec-treninku", with
"D14-pravidla2" and "sipkySkupinka" on the way) and the movie plays on into the crossroads
"D14-rozcesti02" (stopped), where a member is picked for a match (`skupinkaSelect`, the chooser arrow
`chooserArrow`). Each member plays at its own label "D14-<member>" (one stopped frame carrying the
member's clips `krok`, `skok`, `stoj`, `zasah` and the referee `rozhodci`); "vyhra1" is the won
match resumed before the chicken was taken; "radost" … "radostend" the party's joy with
"radostSound".

The court on every frame (scene units): floor 385, walls 170 and 760, the net `sit` between 450 and
490 with its top band at 225-245; the ball `mic` (its round hit shape `hit1`), its shadow `stin`, the
burst ball `micPrasknuti`; the opponent `protihrac` at 328 on the floor with `krok`, `skok`, `stoj`
and `body` (its own timeline: 53-80 a point won, 81-142 the match won, 143-162 its sulk, on to its
defeat, crying from 287, beaten at 300); the kick-off clip `rozehrani` with its signs `cedule1` and
`cedule2` (signs show 0, 1, 2, 3 at frames 1, 13, 26, 38), the crowd `fanousci`, the wipe `maska` and
the crying opponent `protihracPlac`.
"""

from scenemovie.movie import Movie

from level04.house import WALK, House

STEM = "4_14"

MEMBERS = ("lampion", "houba", "pirko", "makovice", "vetev")
MEMBER_FILL = {"lampion": "#E67E22", "vetev": "#6B4226", "houba": "#C0392B", "makovice": "#D35400",
               "pirko": "#ECF0F1"}
# The members with a failure clip, and its last frame (the poppy head only shows its clip).
ZASAH_FRAMES = {"vetev": 7, "lampion": 9, "pirko": 7, "makovice": 9}
MEMBER_X = 640
FLOOR = 385
# The feather flies: its clips stand higher.
FEATHER_Y = 330
KONEC_TRENINKU = 40
PRAVIDLA2_AT = 5
SIPKY_AT = 30
RADOST = 30
RADOST_SOUND_AT = 10
TRAINING_FRAMES = 92
SIGN_FRAMES = 38
OPPONENT_FRAMES = 300
BALL_RADIUS = 18
HIT_RADIUS = 20


def _sign(t, name, x, y):
    s = t.clip(name, x, y, frames=SIGN_FRAMES, w=36, h=28, fill="#FDFEFE")
    for points, (first, last) in enumerate(((1, 12), (13, 25), (26, 37), (38, 38))):
        digit = t.movie.symbol(t.movie.unique_id(f"{name}-{points}"))
        digit.text(str(points), -6, -8, 20, 16, size=12)
        s.place(None, digit, at=(first, last))
    return s


def _member(h, member, frame):
    t = h.t
    y = FEATHER_Y if member == "pirko" else FLOOR
    fill = MEMBER_FILL[member]
    t.clip("krok", MEMBER_X, y, frames=8, at=frame, w=40, h=70, fill=fill)
    skok = t.clip("skok", MEMBER_X, y, frames=45 if member == "makovice" else 10, at=frame, w=40, h=90,
                  fill=fill)
    if member == "makovice":
        skok.stop(45)
    if member != "pirko":
        t.clip("stoj", MEMBER_X, y, at=frame, w=40, h=70, fill=fill)
    if member in ZASAH_FRAMES:
        last = ZASAH_FRAMES[member]
        t.clip("zasah", MEMBER_X, y, frames=last, at=frame, w=50, h=50, fill="#7F8C8D",
               visible=False).stop(last)


def build(m: Movie) -> None:
    h = House(m, 14, "Level 4, house 14: the ball game")
    t = h.t
    h.animation("D14-odchod02", WALK)
    first, _ = h.animation("D14-konec-treninku", KONEC_TRENINKU, stop_end=False)
    t.label("D14-pravidla2", first + PRAVIDLA2_AT).label("sipkySkupinka", first + SIPKY_AT)
    crossroads = h.free
    t.label("D14-rozcesti02", crossroads).stop(crossroads)
    members = {}
    frame = crossroads + 1
    for member in MEMBERS:
        members[member] = frame
        t.label(f"D14-{member}", frame).stop(frame)
        frame += 1
    vyhra = frame
    t.label("vyhra1", vyhra).stop(vyhra)
    h.free = vyhra + 1
    h.frames(vyhra)
    first, _ = h.animation("radost", RADOST)
    t.label("radostSound", first + RADOST_SOUND_AT)

    # The court.
    t.rect(170, FLOOR, 590, 4, "#5D4037")
    t.rect(160, 150, 10, 240, "#5D4037").rect(760, 150, 10, 240, "#5D4037")
    t.clip("trenink", 300, 200, frames=TRAINING_FRAMES, at=(h.rest, h.odchod[1]), w=120, h=80,
           fill="#A9CCE3")
    t.clip("fanousci", 300, 520, frames=146, w=300, h=60, fill="#F5CBA7")
    sit = t.clip("sit", 470, 305, frames=54, art=False)
    sit.rect(-20, -80, 40, 20, "#ECF0F1").rect(-4, -60, 8, 140, "#BDC3C7")
    opponent = t.clip("protihrac", 328, FLOOR, frames=OPPONENT_FRAMES, art=False)
    opponent.stop(1, OPPONENT_FRAMES)
    opponent.clip("krok", 0, -35, frames=8, w=50, h=70, fill="#1E8449")
    opponent.clip("skok", 0, -45, frames=10, w=50, h=90, fill="#1E8449")
    opponent.clip("stoj", 0, -35, w=50, h=70, fill="#1E8449")
    body = opponent.clip("body", 0, -40, frames=60, w=70, h=80, fill="#F4D03F", visible=False)
    body.text("kure", -20, -8, 60, 16, size=10)
    t.clip("protihracPlac", 328, FLOOR - 35, frames=20, w=50, h=70, fill="#117864", visible=False)
    kick_off = t.clip("rozehrani", 480, 250, frames=45, w=200, h=60, fill="#FCF3CF", visible=False)
    _sign(kick_off, "cedule1", -50, 0)
    _sign(kick_off, "cedule2", 50, 0)
    for frame in members.values():
        referee = t.clip("rozhodci", 470, 110, frames=51, at=frame, w=60, h=80, fill="#212F3D")
        _sign(referee, "cedule1", -45, 0)
        _sign(referee, "cedule2", 45, 0)
        _member(h, next(k for k, v in members.items() if v == frame), frame)
    stin = m.symbol("ballShadow", kind="shape")
    stin.ellipse(-20, -5, 40, 10, "#17202A", 0.4)
    t.place("stin", stin, 600, FLOOR + 10, visible=False)
    ball = t.clip("mic", 600, 200, art=False, visible=False)
    ball.circle(0, 0, BALL_RADIUS, "#F7F9F9", line={"width": 2, "color": "#2E4053"})
    hit = ball.clip("hit1", art=False)
    hit.circle(0, 0, HIT_RADIUS, "#FFFFFF", 0)
    burst = t.clip("micPrasknuti", 600, FLOOR, frames=10, w=44, h=14, fill="#F7F9F9", visible=False)
    burst.stop(10)
    t.clip("chooserArrow", 700, 420, frames=64, w=50, h=30, fill="#F1C40F")
    t.hotspot("skupinkaSelect", 400, 380, 160, 110, label="skupinkaSelect (party)", visible=False)
    t.hotspot("konecTreninguButton", 20, 480, 160, 80, label="konecTreninguButton", visible=False)
    wipe = t.clip("maska", 480, 300, frames=11, art=False, visible=False)
    wipe.rect(-480, -300, 960, 600, "#000000", 0.85)

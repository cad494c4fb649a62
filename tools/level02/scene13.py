"""Scene 13: the thorn catapult. A desert dead end reached from scene 12: the thorn (`bodlina`,
64 bending poses, rest pose 5, handle `drag`) is drawn by the finger and shot at the lizard
(`jesterka`, target poses 34 and 87, its rattle `chrest`); the key and the bush take taps; the
walking cactus (`kaktusak`) and the jumping thorn bush (`bodlinovecSkakaci`) wander about."""

from scenemovie.movie import Movie

# Animations of the scene timeline: (label, first frame, closing frame); each closing label stops.
WALK_IN = ("13-z-12-do-13", 10, 28)
REST = 30  # "13-rozcesti": the party stands here before the key is won
WALK_IN_B = ("13-z-12-do-13B", 35, 52)  # its end is the standing frame after the key
TRY_BUSH = ("bodlinovec01", 60, 75)
TRY_KEY = ("13-klic01", 80, 95)
SHOT = ("jesterka01catapult", 100, 125)
TAKE_KEY = ("bodlinovec02", 130, 155)
JUCHU = 148
JUMP = ("jesterkaJump2", 160, 175)
WALK_OUT = ("13-z-13-do-12", 180, 195)
WALK_OUT_B = ("13-z-13-do-12B", 200, 215)
CUES = [("varovani1", 20), ("varovani2", 45), ("chrest1", 65), ("chrest2", 85), ("chrest3", 165),
        ("chrest4", 140), ("letiSound", 105), ("pristaniSound", 115), ("pristaniSound2", 170),
        ("juchu", JUCHU)]

THORN = (300, 400)  # the thorn's pivot; the lizard sits to its right
LIZARD = (760, 330)
STAND, AWAY = (480, 560), (-60, 560)


def thorn(m: Movie, t) -> None:
    b = t.clip("bodlina", *THORN, frames=64, art=False)
    b.stop(5)
    pose = m.symbol("thornPose", kind="shape")
    pose.polygon([(-6, 0), (6, 0), (0, -110)], "#7D6608")
    # Frame 5 stands upright; higher frames bend the thorn back towards the left.
    b.place(None, pose, rotation=20, tween=True).key(5, rotation=0, tween=True).key(64, rotation=-120)
    # The handle, up and a little right of the pivot (the rest pose's direction).
    b.hotspot("drag", 2, -100, 50, 50, label="drag")
    still = t.clip("bodlinaStatik", *THORN, art=False)
    still.polygon([(-6, 0), (6, 0), (0, -110)], "#9A7D0A")


def lizard(m: Movie, t) -> None:
    # The lizard is shot away during the catapult animation, so its clip is missing there.
    before = (2, SHOT[1] - 1)
    after = (SHOT[2] + 1, t.total)
    for part, at in (("", before), ("#after", after)):
        sid = m.unique_id("jesterka")
        j = m.symbol(sid, frames=100)
        j.rect(-40, -20, 80, 40, "#B7950B", 0.8).text("jesterka", -40, -20, 80, 16, size=10)
        # It scurries about on 1-53 and runs into its resting target pose 87.
        j.place(None, m.symbols.get("lizardDot") or _dot(m), -30, 0, tween=True).key(53, x=30, tween=True).key(
            87, x=0)
        rattle = j.clip("chrest", 30, -25, frames=40, w=20, h=14, fill="#F4D03F")
        rattle.label("chrest", 1)
        t.place("jesterka", j, *LIZARD, at=at)


def _dot(m: Movie):
    d = m.symbol("lizardDot", kind="shape")
    d.circle(0, 0, 8, "#6E2C00")
    return d


def build(m: Movie) -> None:
    m.title("Scene 13: the thorn catapult")
    t = m.root
    t.frames(WALK_OUT_B[2])
    t.stop(2, REST)
    for walk in [WALK_IN, WALK_IN_B, TRY_BUSH, TRY_KEY, SHOT, TAKE_KEY, JUMP, WALK_OUT, WALK_OUT_B]:
        t.walk(*walk, stop_end=True)
    t.label("13-rozcesti", REST)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    # The party's keyframes, collected per animation and written in frame order.
    keys = []
    for walk in (WALK_IN, WALK_IN_B):
        keys += [(walk[1], AWAY[0], True), (walk[2], STAND[0], False)]
    for walk in (WALK_OUT, WALK_OUT_B):
        keys += [(walk[1], STAND[0], True), (walk[2], AWAY[0], False)]
    keys += [(TRY_BUSH[1], STAND[0], True), (TRY_BUSH[1] + 7, 600, True), (TRY_BUSH[2], STAND[0], False)]
    p = t.place(None, party, *STAND)
    for frame, x, tween in sorted(keys):
        p.key(frame, x=x, tween=tween)
    flying = m.symbol("flyingLizard", kind="shape")
    flying.ellipse(-30, -15, 60, 30, "#B7950B")
    t.place(None, flying, *LIZARD, at=(SHOT[1], SHOT[2]), tween=True).key(SHOT[2], x=620, y=120)
    key = m.symbol("keyArt", kind="shape")
    key.rect(-25, -8, 50, 16, "#F1C40F")
    t.place(None, key, 620, 200, at=(2, JUCHU - 1))

    foreground = t.clip("foreground", 480, 590, w=960, h=20, fill="#D4AC0D")
    foreground.clip("bunky", -300, 0, w=80, h=16)
    t.clip("leaf01", 880, 90, w=50, h=30, fill="#4F9D69")
    t.exit("button12", 10, 300, 110, 200, to="12")
    t.hotspot("klicButton", 580, 170, 80, 60, label="klicButton (key)")
    t.hotspot("bodlinovecButton", 560, 420, 110, 90, label="bodlinovecButton (bush)")
    thorn(m, t)
    lizard(m, t)

    kaktus = t.clip("kaktusak", 700, 197, frames=20, w=50, h=60, fill="#1E8449")
    # Frame 1: walking; 2: at rest after the walk; 3 on: the hop.
    kaktus.label("animationEnd", 20)
    kaktus.hotspot("button", -30, -35, 60, 70, label="kaktus")
    skakaci = t.clip("bodlinovecSkakaci", 160, 250, frames=20, w=50, h=50, fill="#A04000")
    skakaci.stop(1)
    skakaci.labels([("animationStart", 1), ("hejbe", 8), ("animationEnd", 20)])
    skakaci.hotspot("button", -30, -30, 60, 60, label="osten")

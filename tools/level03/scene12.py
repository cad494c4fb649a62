"""Level 3, scene 12: the lift crossroads by the frog pond.

The crab's two runs ("12-krab01": the party stays; "12-krab02": its end hands over to scene 13) and
the first child's return up the lift ("12-z-13-do-12-poprve", with the cues "chuze1" and
"oslavna") play on the main timeline; the walks from and to scenes 11, 13 and 24 on the walk clip.

The pond "zaba" rests on frame 1; each tap plays one jump to the next rest ("jump2", "jump3",
"jump4", "animationEnd"), where a frog has come out; the frogs dance from "tanecStart" to
"tanecEnd". A frog clip plays its croak from frame 1 and is put back on frame 10."""

from scenemovie.movie import Movie

from level03.bankroad import branch, party, rest, run_clip

STEM = "3_12"
ANIMATIONS = [("12-krab01", 10, 40), ("12-krab02", 50, 80), ("12-z-13-do-12-poprve", 90, 140)]
CUES = {"skujek": 62, "chuze1": 94, "oslavna": 110}
# The walks' closing labels of the main timeline, each a still frame of the crossroads.
WALK_ENDS = {"12-z-11-do-12end": 142, "12-z-24-do-12end": 143, "12-z-13-do-12end": 144}
FRAMES = 144
WALKS = [("12-z-11-do-12", 10, 25, (60, 450)), ("12-z-13-do-12", 30, 45, (480, 120)),
         ("12-z-24-do-12", 50, 65, (900, 450)), ("12-z-12-do-11", 70, 85, (60, 450)),
         ("12-z-12-do-13", 90, 105, (480, 120)), ("12-z-12-do-24", 110, 125, (900, 450))]

# The pond: one jump after another, then the dance.
POND_FRAMES = 75
POND_RESTS = {"jump2": 10, "jump3": 20, "jump4": 30, "animationEnd": 40}
POND_CUES = {"waterSound1": 4, "zaba01": 7, "waterSound2": 13, "zabaSound1": 15, "zaba02": 17,
             "waterSound3": 23, "zabaSound2": 25, "zaba03": 27, "zabaSound3": 35, "zaba04": 37,
             "tanecStart": 45, "tanecEnd": 75}
FROG_FRAMES = 12
FROG_PLACES = [(-150, 40), (-50, 60), (50, 60), (150, 40)]


def pond(t) -> None:
    zaba = t.clip("zaba", 480, 470, frames=POND_FRAMES, w=420, h=120, fill="#1F618D")
    zaba.stop(1)
    zaba.labels(POND_RESTS).labels(POND_CUES)
    zaba.hotspot("button", -200, -50, 400, 100)
    for n, (x, y) in enumerate(FROG_PLACES, start=1):
        # Each frog is out from the cue of its jump on.
        frog = zaba.clip(f"zaba0{n}", x, y, frames=FROG_FRAMES, at=(POND_CUES[f"zaba0{n}"], POND_FRAMES),
                         w=44, h=30, fill="#27AE60")
        frog.place(None, frog_croak(t), 0, -20, at=(2, 9))
        zaba.hotspot(f"button{n}", x - 30, y - 25, 60, 50, at=(POND_RESTS["animationEnd"], POND_FRAMES))


def frog_croak(t):
    sid = "croak"
    if sid not in t.movie.symbols:
        t.movie.symbol(sid, kind="shape").circle(0, 0, 10, "#F7DC6F")
    return sid


def build(m: Movie) -> None:
    m.title("Level 3, scene 12: the lift crossroads and the frog pond")
    t = rest(m, "12-rozcesti01", FRAMES)
    t.rect(0, 380, 960, 220, "#7DCEA0")
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last, stop_end=True)
    t.labels(CUES)
    for name, frame in WALK_ENDS.items():
        t.label(name, frame).stop(frame)
    crab = m.symbol("bigCrab", kind="shape")
    crab.ellipse(-50, -25, 100, 50, "#C0392B")
    t.place(None, crab, 1000, 420, at=(10, 40), tween=True).key(40, x=-80, y=420)
    t.place(None, crab, 1000, 420, at=(50, 80), tween=True).key(80, x=480, y=80)
    party(m, t, 480, 430, at=(10, 40))
    party(m, t, 480, 430, at=(50, 80), tween=True).key(80, x=480, y=80)
    walker = party(m, t, 480, 120, at=(90, 140), tween=True)
    walker.key(140, x=480, y=430)

    t.clip("pozadiTmave", 480, 300, w=960, h=600, fill="#1B2631")
    branch(t)
    t.clip("vytah", 480, 150, w=90, h=160, fill="#935116")
    t.exit("button11", 10, 380, 100, 160, to="11")
    t.exit("button13", 430, 90, 100, 120, to="13")
    t.exit("button24", 850, 380, 100, 160, to="24")
    pond(t)
    run_clip(m, t, WALKS, 130)

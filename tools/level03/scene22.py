"""Level 3, scene 22: the crossroads between scenes 17 and 23, with the hanging creature "vysatec",
the snail "snek" with its bubble blower and the beetle "plasicka".

The walks play on the clip `run` (the main timeline waits on "run", frame 2, and rests on
"22-rozcesti", frame 3). The creature hangs from the branch: its frame 1 is the rest, 2-36 the
stretched poses of a pull, then the snap back "release" and the three shakes (the third drops the
beetle at "vysatec-vybuch03plasicka"). The snail drives in from the right (frames 1-30, resting on
"animationEnd"); its blower "snekBublifuk.bublifuk" grows a bubble on frames 1-44 and blows it out to
53. Bubbles leave the blower (20 left of and 15 above the snail's origin) and fly off the stage."""

from scenemovie.movie import Movie

from level03.hubroad import PARTY, branch, run_clip, stand

STEM = "3_22"
P17, P23 = (40, 430), (920, 430)
WALKS = [("22-z-17-do-22", 10, 25, P17, PARTY), ("22-z-23-do-22", 30, 45, P23, PARTY),
         ("22-z-22-do-17", 50, 65, PARTY, P17), ("22-z-22-do-23", 70, 85, PARTY, P23)]

# The creature's timeline.
POSE_LAST = 36
VYSATEC = {"release": 40, "zatahaniend": 50, "vysatec-vybuch01": 52, "vysatec-vybuch01end": 62,
           "vysatec-vybuch02": 64, "vysatec-vybuch02end": 74, "vysatec-vybuch03": 76,
           "vysatec-vybuch03plasicka": 82, "vysatec-vybuch03end": 90}
VYSATEC_AT = (620, 150)
TELO_FRAMES = 100
HLAVA_FRAMES = 128
IDLE_FRAMES = 200
PLASICKA_ENTER_FRAMES = 22

# The snail: rests at (300, 510), so the bubbles' destinations (661 or -339, 91 or -549 from the
# snail) are off the stage.
SNEK_AT = (300, 510)
SNEK = {"prichodSound": 5, "animationEnd": 30}
BLOWER_AT = (-20, -15)
BLOWER_FRAMES = 53
BLOWER_FULL = 44

# The beetle on the ground: its collect animation ends at 32.
PLASICKA_FRAMES = 36
PLASICKA_AT = (660, 540)


def creature(m: Movie, t) -> None:
    v = t.clip("vysatec", *VYSATEC_AT, frames=VYSATEC["vysatec-vybuch03end"], art=False)
    v.stop(1)
    v.labels(VYSATEC)
    v.rect(-3, -110, 6, 60, "#5D4037")  # the thread to the branch
    # The stretch: the creature's hang lengthens with the pose, the shakes jerk it.
    stretch = m.symbol("vysatecStretch", kind="shape")
    stretch.rect(-4, -50, 8, 40, "#795548")
    s = v.place(None, stretch, 0, 0, at=(1, VYSATEC["vysatec-vybuch03end"]), tween=True)
    s.key(POSE_LAST, scaleY=2.5).key(VYSATEC["release"], scaleY=2.5, tween=True)
    s.key(VYSATEC["zatahaniend"], scaleY=1)
    telo = v.clip("telo", 0, 10, frames=TELO_FRAMES, w=70, h=80, fill="#8D6E63", art=False)
    body = m.symbol("vysatecBody", kind="shape")
    body.ellipse(-35, -10, 70, 80, "#8D6E63")
    # The body swings: frame 1 far left, 50 straight, 100 far right.
    telo.place(None, body, rotation=-45, tween=True).key(50, rotation=0, tween=True).key(TELO_FRAMES, rotation=45)
    telo.text("telo", -30, 10, 60, 16, size=10)
    hlava = v.clip("hlava", 0, 80, frames=HLAVA_FRAMES, w=40, h=30, fill="#A1887F")
    hlava.stop(50)
    idle = v.clip("idle", 0, 30, frames=IDLE_FRAMES, w=70, h=100, fill="#6D4C41")
    idle.text("idle", -30, 30, 60, 16, size=10)
    enter = v.clip("plasickaEnter", 70, -60, frames=PLASICKA_ENTER_FRAMES, art=False)
    enter.stop(1)
    bug = m.symbol("plasickaOnBranch", kind="shape")
    bug.ellipse(-10, -8, 20, 16, "#C62828")
    # Frame 22: on the edge of the branch.
    enter.place(None, bug, tween=True).key(PLASICKA_ENTER_FRAMES, x=60)
    v.hotspot("button", -50, -40, 100, 140)


def snail(m: Movie, t) -> None:
    frames = SNEK["animationEnd"]
    s = t.clip("snek", *SNEK_AT, frames=frames, art=False)
    # No stop on frame 1: the snail's state decides whether it plays.
    s.stop(frames)
    s.labels(SNEK)
    shell = m.symbol("snekBody", kind="shape")
    shell.ellipse(-70, -35, 140, 70, "#B39DDB").circle(30, -20, 28, "#7E57C2")
    drive = 400  # the arrival starts this far to the right
    s.place(None, shell, drive, 0, tween=True).key(frames, x=0)
    holder = s.clip("snekBublifuk", BLOWER_AT[0] + drive, BLOWER_AT[1], art=False, tween=True,
                    keys=[{"frame": frames, "x": BLOWER_AT[0]}])
    blower = holder.clip("bublifuk", 0, 0, frames=BLOWER_FRAMES, art=False)
    blower.stop(1, BLOWER_FRAMES)
    ball = m.symbol("bublifukBubble", kind="shape")
    ball.circle(0, 0, 10, "#BFE6FF", 0.7)
    # The bubble grows in the blower to frame 44, then is blown out.
    blower.place(None, ball, 0, 0, scaleX=0.2, scaleY=0.2, tween=True).key(
        BLOWER_FULL, scaleX=3, scaleY=3).key(BLOWER_FRAMES, scaleX=0.2, scaleY=0.2)
    blower.hotspot("button", -30, -30, 60, 60)


def build(m: Movie) -> None:
    m.title("Level 3, scene 22: the hanging creature and the snail")
    t = m.root
    t.frames(3)
    t.label("run", 2).stop(2)
    stand(m, t, "22-rozcesti", 3)
    branch(t, "vetev", y=40)
    t.exit("button17", 10, 300, 100, 180, to="17")
    t.exit("button23", 850, 300, 100, 180, to="23")
    creature(m, t)
    plasicka = t.clip("plasicka", *PLASICKA_AT, frames=PLASICKA_FRAMES, w=50, h=36, fill="#C62828")
    plasicka.stop(1)
    run_clip(m, t, WALKS, WALKS[-1][2])
    snail(m, t)
    t.clip("foreground", 480, 585, w=960, h=30, fill="#4E6E3A")

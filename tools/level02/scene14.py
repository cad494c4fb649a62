"""Scene 14: the lock. Two standing places (R1 "14-rozcesti01", R2 "14-rozcesti02") and a dead end
R3 with the chase back to R1; the key at R1 calls the bee to scene 23, the five keys open the lock
("14-final01") on the way to scene 24. The walks to and from scene 15 play on the `run` clip."""

from scenemovie.movie import Movie

RUN = 5  # the scene stands here while the run clip walks
R1 = 10
R2 = 15
R1_TO_R2 = ("14-z-roz01-do-roz02", 20, 32)
R2_TO_R1 = ("14-z-roz02-do-roz01", 35, 47)
R1_TO_R3 = ("14-z-roz01-do-roz03", 50, 62)
R2_TO_R3 = ("14-z-roz02-do-roz03", 65)  # no closing label: it runs on into the chase
CHASE = ("14-zahnani", 77, 100)
BEE = ("14-vcela01", 105, 130)
BEE_KEY = 112  # "14-vcela01klic": the bee takes the key
BACK = ("14-z-ulu", 135, 155)
FINAL = ("14-final01", 160, 195)
CUES = [("odbihaSound", 80), ("pribihajiSound", 88), ("nadavaSound", 95),
        ("skujekVcela", 108), ("14-vcela01klic", BEE_KEY),
        ("vyskokVcelaSound", 140), ("juchuSound", 146), ("skokSound", 150),
        ("odemknutiSound", 165), ("zacinkaniSound", 170), ("klic2", 174), ("klic3", 178),
        ("klic4", 182), ("klic5", 186), ("odpadnouSound", 190)]
# Walks of the run clip.
RUN_WALKS = [("14-z-15-do-14", 2, 16), ("14-z-14-do-15", 20, 34), ("14-z-roz02-do-15", 40, 54)]

PLACES = {"R1": (420, 520), "R2": (640, 470), "R3": (860, 420)}


def build(m: Movie) -> None:
    m.title("Scene 14: the lock")
    t = m.root
    t.frames(FINAL[2])
    t.stop(2, RUN, R1, R2)
    for walk in [R1_TO_R2, R2_TO_R1, R1_TO_R3, CHASE, BEE, BACK, FINAL]:
        t.walk(*walk, stop_end=True)
    t.label("run", RUN).label("14-rozcesti01", R1).label("14-rozcesti02", R2)
    t.label(*R2_TO_R3)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    r1, r2, r3 = PLACES["R1"], PLACES["R2"], PLACES["R3"]
    p = t.place(None, party, *r1, at=(R1, FINAL[2]))
    p.key(R2, x=r2[0], y=r2[1])
    p.key(R1_TO_R2[1], x=r1[0], y=r1[1], tween=True).key(R1_TO_R2[2], x=r2[0], y=r2[1])
    p.key(R2_TO_R1[1], x=r2[0], y=r2[1], tween=True).key(R2_TO_R1[2], x=r1[0], y=r1[1])
    p.key(R1_TO_R3[1], x=r1[0], y=r1[1], tween=True).key(R1_TO_R3[2], x=r3[0], y=r3[1])
    p.key(R2_TO_R3[1], x=r2[0], y=r2[1], tween=True).key(CHASE[1], x=r3[0], y=r3[1], tween=True)
    p.key(CHASE[2], x=r1[0], y=r1[1])
    p.key(BEE[1], x=r1[0], y=r1[1], tween=True).key(BEE[2], x=480, y=-80)
    p.key(BACK[1], x=480, y=-80, tween=True).key(BACK[2], x=r1[0], y=r1[1])
    p.key(FINAL[1], x=r2[0], y=r2[1], tween=True).key(FINAL[2], x=r2[0] + 100, y=r2[1] - 200)
    bee = m.symbol("bee", kind="shape")
    bee.ellipse(-40, -20, 80, 40, "#F39C12")
    t.place(None, bee, 960, 200, at=(BEE[1], BEE[2]), tween=True).key(BEE_KEY, x=560, y=430, tween=True).key(
        BEE[2], x=480, y=-80)
    chaser = m.symbol("chaser", kind="shape")
    chaser.rect(-40, -70, 80, 70, "#641E16")
    t.place(None, chaser, 1000, 420, at=(CHASE[1], CHASE[2]), tween=True).key(CHASE[2], x=520, y=520)

    vetev = t.clip("vetev", 480, 30, w=800, h=40)
    vetev.clip("bunky", 250, 0, w=80, h=24)
    for i in range(1, 10):
        t.clip(f"leaf0{i}", 60 + 100 * (i - 1), 110 + 20 * (i % 2), w=46, h=28, fill="#4F9D69")
    lock = t.clip("zamek", 760, 250, w=110, h=140, fill="#5D6D7E")
    lock.text("lock", -50, 60, 100, 16, size=10)
    t.clip("klic", 560, 430, w=50, h=20, fill="#F1C40F")
    # The key's and the lock's tap areas show only while they are armed.
    t.hotspot("klicButton", 520, 400, 90, 70, label="klicButton (key)", visible=False)
    t.hotspot("zamokButton", 700, 170, 120, 160, label="zamokButton (lock)", visible=False)
    t.exit("button14", 10, 320, 110, 200, to="15")
    t.exit("buttonR1", 250, 420, 110, 120, to="R1")
    t.exit("buttonR2b", 600, 330, 110, 100, to="R2")
    t.exit("buttonR3", 840, 300, 110, 120, to="R3")

    run = t.clip("run", 0, 0, frames=RUN_WALKS[-1][2], art=False)
    for name, first, last in RUN_WALKS:
        run.walk(name, first, last, stop_end=True)
    walker = m.symbol("runWalker", kind="shape")
    walker.rect(-30, -60, 60, 60, "#8E5572")
    w = run.place(None, walker, *r1)
    w.key(2, x=-60, y=r1[1], tween=True).key(16, x=r1[0])
    w.key(20, x=r1[0], tween=True).key(34, x=-60)
    w.key(40, x=r2[0], y=r2[1], tween=True).key(54, x=-60, y=r1[1])

"""Scene 4: the path between scenes 8 and 5, the hollow by the way to scene 3, the snail shell."""

from scenemovie.movie import Movie

# Walks in, then walks out, each with its closing label (name + "end").
WALK_INS = [("04-z-08-do-04", 10, 30), ("04-z-08-do-04-B", 35, 55), ("04-z-03-do-04", 60, 80),
            ("04-z-05-do-04", 85, 105)]
WALK_OUTS = [("04-z-04-do-05", 110, 130), ("04-z-04-zpet-08", 135, 155), ("04-z-04-zpet-05", 160, 180),
             ("04-z-04-do-08", 185, 205), ("04-z-04-do-03", 210, 230), ("04-z-04-B-do-08", 235, 255)]
FALL = ("04-pirko03", 260, 280)
HOLLOW = 285  # "04-pirko01": the party stands at the hollow
ATTEMPTS = [("04-pirko-vetev", 290, 310), ("04-pirko-houba", 315, 335), ("04-pirko-pirko", 340, 360),
            ("04-pirko-makovice", 365, 385), ("04-pirko-lampion", 390, 410),
            ("04-pirko-lampion-poskok", 415, 435)]
BLOW = ("04-pirko02", 440, 470)
JOY = ("radost", 475, 495)
CUES = [("chuzePrichod", 266), ("doDirySound", 276), ("cerv", 322), ("lampionTahani", 396),
        ("pirkoObjectives", 455)]

# Where the party stands: on the path (from 8 or 5) or at the hollow.
PATH_X, HOLLOW_X = 480, 300


def build(m: Movie) -> None:
    m.title("Scene 4: the hollow and the snail shell")
    t = m.root
    t.frames(JOY[2])
    t.stop(2, HOLLOW)
    for walk in WALK_INS + WALK_OUTS + [FALL] + ATTEMPTS + [BLOW, JOY]:
        t.walk(*walk, stop_end=True)
    t.label("04-pirko01", HOLLOW)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    p = t.place(None, party, PATH_X, 560)
    for name, first, last in WALK_INS:
        stand = HOLLOW_X if name in ("04-z-08-do-04-B", "04-z-03-do-04") else PATH_X
        p.key(first, x=1000 if "08" in name else -40, tween=True).key(last, x=stand)
    for name, first, last in WALK_OUTS:
        start = HOLLOW_X if name in ("04-z-04-do-03", "04-z-04-B-do-08") else PATH_X
        p.key(first, x=start, tween=True).key(last, x=-40 if name.endswith(("05", "03")) else 1000)
    p.key(FALL[1], x=PATH_X, tween=True).key(FALL[2], x=HOLLOW_X)
    feather = m.symbol("fallingFeather", kind="shape")
    feather.rect(-35, -12, 70, 24, "#FFFFFF")
    t.place(None, feather, 200, 0, at=(FALL[1], FALL[2]), tween=True).key(FALL[2], x=230, y=430)
    t.place(None, feather, 230, 430, at=(BLOW[1], BLOW[2]), tween=True).key(BLOW[2], x=300, y=200)

    t.exit("button5", 10, 300, 110, 200, to="5")
    t.exit("button8", 840, 300, 110, 200, to="8")
    t.exit("button3", 10, 60, 110, 200, to="3")
    t.exit("button8b", 840, 60, 110, 200, to="8 (1)")
    t.hotspot("skupinkaSelect", 380, 470, 110, 50, label="skupinkaSelect (party)")
    t.hotspot("diraButton", 200, 400, 80, 60, label="diraButton (hollow)")

    # The shell: it turns (`shell`), takes taps (`button`) and later walks off on its own timeline.
    ulita = t.clip("ulitaBonus", 160, 470, frames=80, w=10, h=10, art=False)
    ulita.label("ulitovec-ready", 1).label("ulitovec-akce01", 20).label("ulitovec-akce02", 40)
    ulita.label("ulitovec-akce03", 60).label("ulitovec-akce03end", 80).stop(1, 20, 40, 60, 80)
    ulita.clip("shell", 0, 0, w=60, h=44, fill="#D9A441")
    ulita.hotspot("button", -40, -30, 80, 60, label="ulita")

    vetev = t.clip("vetev", 480, 40, w=800, h=50)
    vetev.clip("bunky01", -200, 0, w=80, h=30)
    vetev.clip("bunky02", 200, 0, w=80, h=30)
    for i in range(1, 11):
        t.clip(f"leaf{i:02d}", 40 + 90 * i, 120 + 15 * (i % 3), w=50, h=30, fill="#4F9D69")
    t.strands(7, 560, 590, dx=45)

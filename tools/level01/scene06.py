"""Scene 6: the bird that needs three feathers; the opening arrives here, level 2 leaves from here."""

from scenemovie.movie import Movie

START = ("06-start", 10, 40)
PIRKO_OBJECTIVES = 30
OBJECTIVES_CLICK = ("objectivesClick", 45, 50)
ARRIVE = ("06-z-08-do-06", 55, 75)  # its end is the bird's normal state
LEAVE = ("06-z-06-do-08", 80, 100)
VYCHOD = ("06-vychod01", 105, 120)
REACTIONS = [("06-brambora-1-pirka", 125, 150), ("06-brambora-2-pirka", 155, 180),
             ("06-brambora-3-pirka", 185, 215)]
FINALE = ("06-finale", 220, 280)
EXIT = ("exit", 285, 305)
CUES = [("pirkoObjectives", PIRKO_OBJECTIVES),
        ("potrebuje1", 130), ("naraziSound", 140),
        ("potrebuje2", 160), ("bum1", 165), ("nadskoci1", 168), ("naraziSound2", 172),
        ("potrebuje3", 188), ("bum2", 192), ("nadskoci2", 195), ("bum3", 200), ("nadskoci3", 203),
        ("potrebuje4", 208),
        ("bumStart", 225), ("odlet", 240), ("juchuSound", 260)]


def build(m: Movie) -> None:
    m.title("Scene 6: the bird and its three feathers")
    t = m.root
    t.frames(EXIT[2])
    t.stop(2)
    for walk in [START, OBJECTIVES_CLICK, ARRIVE, LEAVE, VYCHOD] + REACTIONS + [FINALE, EXIT]:
        t.walk(*walk, stop_end=True)
    t.labels(CUES)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    p = t.place(None, party, 300, 560)
    p.key(START[1], x=480, y=-60, tween=True).key(START[2], x=300, y=560)
    p.key(ARRIVE[1], x=1000, tween=True).key(ARRIVE[2], x=300)
    p.key(LEAVE[1], x=300, tween=True).key(LEAVE[2], x=1000)
    p.key(VYCHOD[1], x=300, tween=True).key(VYCHOD[2], x=520)
    p.key(REACTIONS[0][1], x=300)
    p.key(EXIT[1], x=300, tween=True).key(EXIT[2], x=480, y=-60)
    # The bird as the animations show it (the clip `ptak` is hidden meanwhile).
    flying = m.symbol("flyingBird", kind="shape")
    flying.ellipse(-70, -40, 140, 80, "#5D6D7E")
    t.place(None, flying, 600, 300, at=(REACTIONS[0][1], FINALE[2]), tween=True).key(FINALE[2], y=120)

    ptak = t.clip("ptak", 600, 300, w=160, h=100, fill="#34495E")
    for n in range(1, 4):
        ptak.clip(f"pirko{n}", -50 + 50 * (n - 1), -70, w=30, h=50, fill="#FFFFFF")
        ding = ptak.clip(f"cink{n}", -50 + 50 * (n - 1), -70, frames=12, w=20, h=20, fill="#FFF6B0")
        ding.stop(1)
    t.hotspot("ptakButton", 510, 230, 180, 140, label="ptakButton (bird)")
    t.exit("button8", 840, 300, 110, 200, to="8")
    t.exit("level02Button", 380, 20, 200, 90, to="level 2")
    t.clip("sipkaGotoBlik", 800, 250, frames=10, w=40, h=30, fill="#E74C3C")

    vetev = t.clip("vetev", 480, 40, w=800, h=50)
    vetev.clip("bunky", 100, 0, w=80, h=30)
    for i, x in enumerate([120, 260, 700, 860], start=1):
        t.clip(f"leaf0{i}", x, 140, w=50, h=30, fill="#4F9D69")
    t.strands(6, 60, 590, dx=45)

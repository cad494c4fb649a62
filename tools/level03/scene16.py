"""Scene 16: a crossroads to scenes 10, 17 (two paths, A and B) and 20, with the mosquito that three
pears call down (`komar`)."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "16-rozcesti01"
RUN = 4

WALK = 10  # frames of one walk
# Each walk with the edge of the screen where it starts (arrivals) or ends (departures).
ARRIVALS = {"16-z-10-do-16": (60, 440), "16-z-17-do-16A": (890, 200), "16-z-17-do-16AA": (890, 240),
            "16-z-17-do-16B": (890, 410), "16-z-17-do-16BB": (890, 450), "16-z-20-do-16": (470, 590)}
DEPARTURES = {"16-z-16-do-10": (60, 440), "16-z-16-do-17A": (890, 200), "16-z-16-do-17B": (890, 410),
              "16-z-16-do-20": (470, 590)}
EXITS = {"button10": (10, 320, "10"), "button17a": (840, 90, "17 A"), "button17b": (840, 300, "17 B"),
         "button20": (420, 470, "20")}
PARTY = (430, 420)

# The mosquito: away (stopped) on 1, its flight 2-20, then a stretch that only a jump skips, drinking
# on pear 1 from 25 to 45. Each pear swings from its frame 1 and is sent back on 7.
FLIGHT = ("hruska-let", 2, 20)
DRINK = ("hruska-sani", 25, 45)
KOMAR_FRAMES = DRINK[2]
PEAR_FRAMES = 8
SANI_FRAMES = 24
PEARS = {"button1": (-60, 0), "button2": (0, -20), "button3": (60, 0)}


def build(m: Movie) -> None:
    m.title("Scene 16: the mosquito and the three pears")
    t = m.root
    walks = [(name, 1 + i * WALK, (i + 1) * WALK) for i, name in enumerate([*ARRIVALS, *DEPARTURES])]
    t.frames(RUN)
    t.label("16-start", START).label("16-rozcesti01", REST).label("run", RUN)
    t.stop(START, REST, RUN)

    bunkycon = t.clip("bunkycon", 150, 90, w=140, h=40, fill="#7FB3D5")
    bunkycon.clip("bunky", 0, 10, w=60, h=20)

    komar = t.clip("komar", 600, 200, frames=KOMAR_FRAMES, art=False)
    komar.stop(1)
    komar.walk(FLIGHT[0], FLIGHT[1], FLIGHT[2])
    komar.walk(DRINK[0], DRINK[1], DRINK[2])
    komar.rect(-90, -70, 180, 10, "#6E4B2A")  # the twig the pears hang from
    for name, (x, y) in PEARS.items():
        pear = komar.clip(name, x, y, frames=PEAR_FRAMES, w=40, h=50, fill="#C9D13B")
        pear.stop(1)
        # The swing: out and back over the clip's frames.
        body = m.symbol(f"{name}Swing", kind="shape")
        body.ellipse(-12, -10, 24, 30, "#B7950B")
        pear.place(None, body, tween=True).key(4, rotation=20, tween=True).key(PEAR_FRAMES, rotation=0)
    body = m.symbol("komarBody")
    body.ellipse(-18, -10, 36, 20, "#34495E").text("komar", -18, -10, 60, 14, size=9)
    flight = komar.place(None, body, 300, -180, at=(FLIGHT[1], FLIGHT[2]), tween=True)
    flight.key(FLIGHT[2], x=-60, y=-40)
    komar.place(None, body, -60, -40, at=(DRINK[1], DRINK[2]))
    sani = komar.clip("komarSani", -60, -30, frames=SANI_FRAMES, at=(DRINK[1], DRINK[2]), w=20, h=12,
                      fill="#922B21")
    sani.label("pije", 1)
    komar.hotspot("komarButton", -90, -70, 60, 45, at=(DRINK[1], DRINK[2]))

    t.clip("foreground", 480, 580, w=960, h=40, fill="#1E8449")

    for name, (x, y, to) in EXITS.items():
        t.exit(name, x, y, 110, 130, to=to)

    run = t.clip("run", 0, 0, frames=walks[-1][2], art=False)
    for name, first, last in walks:
        run.walk(name, first, last, stop_end=True)
    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    p = run.place(None, party, *ARRIVALS[walks[0][0]], tween=True)  # its state is the first walk's start
    for name, first, last in walks:
        start, end = (ARRIVALS[name], PARTY) if name in ARRIVALS else (PARTY, DEPARTURES[name])
        if first > 1:
            p.key(first, x=start[0], y=start[1], tween=True)
        p.key(last, x=end[0], y=end[1])

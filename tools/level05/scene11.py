"""Level 5, scene 11: the first cells maze ("B01").

The party rests at the entry point "bunky01-krizovatka01" or in a cell "B01-bunka01" ... "B01-bunka07"
(frames 2-9, each stopped); every hop, arrival and exit is a walk on the main timeline from its label to
its closing label (name + "end", stopped there). The bush labels "m<k>out<n>" / "m<k>in<n>" lie inside
walks that pass the bush, the creature's labels "schrumaz1" ... "schrumaz3" inside the walks past it.
Children: the exits "button7" (to "roz03") and "button12" (to the second maze), the hop buttons
"buttonB1" ... "buttonB6" with their markers "b1" ... "b6", the lanterns "l1" ... "l9", the bushes
"m1" ... "m5", the floating clips "p1" ... "p24", the creature "schrumaz" (stops itself on frame 70 once
released), "s" and the lantern bearer's swarm."""

from scenemovie.movie import Movie

from level05 import cells, common

STEM = "5_11"
POINTS = {0: (110, 470), 1: (230, 110), 2: (250, 330), 3: (480, 200), 4: (250, 520), 5: (640, 350),
          6: (860, 200), 7: (820, 470), "roz03": (-40, 500), "B02": (1000, 470)}
RESTS = [("bunky01-krizovatka01", 0)] + [(f"B01-bunka0{k}", k) for k in range(1, 8)]
# Each walk: (name, from, to, labels inside it).
WALKS = [
    ("bunky01-z-roz03-do-bunky01", "roz03", 0, []),
    ("B01-z-B02-do-B01", "B02", 7, []),
    ("B01-z-B02-do-B01-02", "B02", 4, ["m4out3", "m4in3"]),
    ("B01-z-start-do-start", 0, 0, ["m2out1", "m2in1"]),
    ("B01-z-start-do-bun02", 0, 2, ["m1out1", "m1in1"]),
    ("B01-z-start-do-bun01", 0, 1, ["m1out2", "m1in2"]),
    ("B01-z-bun02-do-bun03", 2, 3, ["m2out2", "m2in2", "m3out1", "m3in1"]),
    ("B01-z-bun02-do-start", 2, 0, ["m2out3", "m2in3"]),
    ("B01-z-bun02-do-bun02", 2, 2, []),
    ("B01-z-bun02-do-bun01", 2, 1, []),
    ("B01-z-bun01-do-bun02", 1, 2, []),
    ("B01-z-bun03-do-bun02", 3, 2, ["m2out4", "m2in4"]),
    ("B01-z-bun04-do-bun02", 4, 2, []),
    ("B01-z-bun05-do-bun03-mal", 5, 5, ["m3out2", "m3in2"]),
    ("B01-z-bun05-do-bun03", 5, 3, ["m3out3", "m3in3"]),
    ("B01-z-bun02-do-bun04", 2, 4, []),
    ("B01-z-bun03-do-bun05", 3, 5, ["schrumaz1"]),
    ("B01-z-bun06-do-bun05", 6, 5, ["m4out1", "m4in1"]),
    ("B01-z-bun07-do-bun05", 7, 5, ["m5out1", "m5in1"]),
    ("B01-z-bun05-do-bun06-mal", 5, 3, ["m4out2", "m4in2", "m3out4", "m3in4"]),
    ("B01-z-bun05-do-bun07-mal", 5, 5, ["schrumaz2"]),
    ("B01-z-bun05-do-bun07", 5, 7, ["schrumaz3"]),
    ("B01-z-bun05-do-bun06", 5, 6, []),
    ("bunky01-z-bunky01-do-roz03", 0, "roz03", []),
    ("B01-z-B01-do-B02", 7, "B02", []),
]
BUSHES = {"m1": ((140, 230), ["stop1", "back", "stop2", "stop3", "back2", "gotoStart"]),
          "m2": ((360, 420), ["back", "stop1", "stop2", "stop3", "gotoStart"]),
          "m3": ((370, 230), ["stop1", "back", "stop2", "stop3", "back2", "gotoStart"]),
          "m4": ((760, 280), ["back", "stop", "gotoStart"]),
          "m5": ((730, 420), ["stop", "back", "gotoStart"])}
LANTERNS = [(60 + 100 * i, 30) for i in range(9)]


def build(m: Movie) -> None:
    m.title("Level 5, scene 11: the first cells maze")
    t = m.root
    t.stop(1)
    cells.timeline(m, t, RESTS, WALKS, POINTS)
    common.lanterns(m, t, LANTERNS)
    cells.floaters(m, t, 24, (420, 170, 740, 430))
    for name, (at, labels) in BUSHES.items():
        cells.bush(m, t, name, at, labels)
    creature = t.clip("schrumaz", 560, 560, frames=80, art=False)
    body = m.symbol(m.unique_id("schrumazBody"), kind="shape")
    body.ellipse(-40, -20, 80, 40, "#B56576")
    creature.place(None, body, tween=True).key(70, x=-120, scaleX=1.5)
    t.sprite("s", 0, 0)
    common.swarm(m, t, (110, 400))
    for k in range(1, 7):
        x, y = POINTS[k]
        t.hotspot(f"b{k}", x + 30, y - 70, 30, 30)
        t.exit(f"buttonB{k}", x - 40, y - 40, 80, 60, to=f"cell {k}")
    t.exit("button7", 0, 520, 70, 70, to="7 roz03")
    t.exit("button12", 890, 520, 70, 70, to="12 B02")

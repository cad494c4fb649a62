"""Level 6, scene 7: the second shooting fight, among the mushrooms.

Everything plays in the mushrooms clip "houby" (720 frames, placed from frame 2, so its frame F stands
at the scene's F + 1): the lantern "l2", the seven monsters "z1" ... "z7" and the shot slots. Monster N
comes out at the frame of COME_OUT and must be shot before its DEADLINE; the scene's "end" comes after
the last deadline. The scene's labels "outN" mark where monster N comes out (for the road's script).

Small monsters (50 frames): waiting on frame 1 (nothing shows), alive and held on 2, their death on
3 ... 50. "z1" carries two eyes in its body "telo"; "z7", the big one, hidden until it comes out, has a
body of 32 frames and five eyes in "oci"."""

from scenemovie.movie import Movie

from level06.lantern import lantern
from level06.shooting import eyes, fade, shots

STEM = "6_07"

HOUBY = 720
COME_OUT = {6: 42, 5: 114, 4: 182, 3: 243, 2: 299, 1: 376, 7: 399}
DEADLINE = {6: 123, 5: 225, 4: 275, 3: 330, 2: 390, 1: 500, 7: 720}
END = HOUBY + 10
DEATH = 50
LANTERN = (480, 520)
PLACES = {1: (300, 330), 2: (660, 330), 3: (380, 280), 4: (580, 280), 5: (250, 420), 6: (710, 420),
          7: (480, 250)}


def build(m: Movie) -> None:
    m.title("Level 6, scene 7: the mushrooms")
    t = m.root
    t.frames(END)
    t.label("end", END).stop(END)
    for n, frame in COME_OUT.items():
        t.label(f"out{n}", frame + 1)

    houby = t.clip("houby", frames=HOUBY, art=False)
    houby.stop(HOUBY)
    shots(m, houby, *LANTERN)
    for n in range(1, 8):
        big = n == 7
        zloun = houby.clip(f"z{n}", *PLACES[n], frames=DEATH, art=False)
        zloun.stop(1, 2, DEATH)
        size = 90 if big else 40
        shape = m.symbol(f"houba{n}", kind="shape")
        shape.ellipse(-size / 2, -size / 2, size, size, "#C1121F" if big else "#F4A261")
        zloun.place(None, shape, at=(1 if big else 2, DEATH - 10), tween=True).key(
            DEATH - 10, scaleX=0.1, scaleY=0.1, alpha=0.2)
        if big:
            body = zloun.clip("telo", frames=32, art=False)
            body.stop(1, 32)
            body.circle(0, -size / 2, 12, "#780000")
            oci = zloun.clip("oci", art=False)
            eyes(m, oci, [f"o{k}" for k in range(1, 6)], radius=30)
        elif n == 1:
            body = zloun.clip("telo", art=False)
            eyes(m, body, ["o1", "o2"], radius=10)

    lantern(m, houby, "l2", *LANTERN, telo=False)
    fade(m, t)

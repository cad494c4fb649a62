"""Level 6, scene 10: the epilogue.

The opening picture "uvod" (frames 2 to 39) tells the cards found with its sentence "text2" (frame 1, 2
or 3 for one, two or three presents) and its digits "n0" (ones), "n1" (tens), "n2" (hundreds): a digit
clip shows the digit d on frame d and 0 on frame 10. The narrator speaks at "hlas"; at "choose" the scene
sends the timeline to the landing of one, two or three presents ("jeden-bonus", "dva-bonusy",
"tri-bonusy"), each leading to its row of presents ("bonus-rozcestiC", "bonus-rozcestiB",
"bonus-rozcesti"), where it rests. The presents "d1" … "d3" fall in 32 frames and rest on 32; their tap
areas are "buttonPohar", "buttonFoto" and "buttonSouboj". Then the three bonus films, each with its sound
cues, its mask label 14 frames before its end label. The mask "maska" covers the picture from frame 1
or 2 to frame 15 and uncovers it by 46."""

from scenemovie.movie import Movie

STEM = "6_10"

HLAS = 4
UVOD_END = 39
CHOOSE = 40
LANDING = 10  # frames of a landing, its row of presents on the last
LANDINGS = {"jeden-bonus": ("bonus-rozcestiC", 41), "dva-bonusy": ("bonus-rozcestiB", 51),
            "tri-bonusy": ("bonus-rozcesti", 61)}
FILM = 36
MASK_BEFORE_END = 14
# The films: label, first frame, sound cues (label, frames into the film).
FILMS = [
    ("bonus-pohar", 71, [("poharSound", 1)]),
    ("bonus-fotografovani", 71 + FILM, [("fotoSound", 1)]),
    ("bonus-souboj", 71 + 2 * FILM, [("soubojSound", 1), ("soubojSound1", 5), ("soubojSound1b", 9),
                                     ("soubojSound2", 13), ("soubojSound3", 17)]),
]
FRAMES = 70 + 3 * FILM
PRESENT_FRAMES = 32
MASK_FRAMES = 46
MASK_COVERED = 15
# The presents: clip, its tap area, stage x, the first frame it is on.
PRESENTS = [("d1", "buttonPohar", 240, 41), ("d2", "buttonFoto", 480, 51), ("d3", "buttonSouboj", 720, 61)]
PRESENT_Y = 330
PRESENT_BOX = (120, 120)
FILM_COLOURS = ["#D4A373", "#8AB17D", "#B56576"]


def digit_symbol(m: Movie):
    """A digit: frame d shows d, frame 10 shows 0."""
    digit = m.symbol("digit", frames=10)
    digit.stop(*range(1, 11))
    for frame in range(1, 11):
        face = m.symbol(f"digit{frame % 10}", kind="sprite")
        face.text(str(frame % 10), -14, -22, 28, 44, size=36, color="#203040")
        digit.place(None, face, at=frame)
    return digit


def build(m: Movie) -> None:
    m.title("Level 6, scene 10: the epilogue")
    t = m.root
    t.frames(FRAMES)
    t.label("hlas", HLAS).label("choose", CHOOSE)
    for landing, (row, first) in LANDINGS.items():
        t.label(landing, first)
        t.label(row, first + LANDING - 1).stop(first + LANDING - 1)
    for index, (label, first, cues) in enumerate(FILMS):
        t.label(label, first)
        for cue, offset in cues:
            t.label(cue, first + offset)
        last = first + FILM - 1
        t.label(label + "Maska", last - MASK_BEFORE_END)
        t.label(label + "end", last)
        scene = m.symbol(f"film{index + 1}", kind="sprite")
        scene.rect(0, 0, 960, 600, FILM_COLOURS[index]).text(label, 40, 260, 880, 60, size=40)
        t.place(None, scene, at=(first, last))

    uvod = t.clip("uvod", 480, 260, at=(2, UVOD_END), art=False)
    uvod.rect(-300, -120, 600, 240, "#F4EBD0")
    text2 = uvod.clip("text2", 0, 0, frames=3, art=False)
    text2.stop(1, 2, 3)
    for frame, sentence in enumerate(["cards found: one present", "cards found: two presents",
                                      "cards found: three presents"], start=1):
        words = m.symbol(f"sentence{frame}", kind="sprite")
        words.text(sentence, -200, 40, 400, 30, size=20)
        text2.place(None, words, at=frame)
    digit = digit_symbol(m)
    for name, x in (("n2", -40), ("n1", 0), ("n0", 40)):
        text2.place(name, digit, x, -10)

    for clip, _, x, first in PRESENTS:
        present = t.clip(clip, x, PRESENT_Y, frames=PRESENT_FRAMES, at=(first, LANDINGS["tri-bonusy"][1] + 9),
                         art=False)
        present.stop(PRESENT_FRAMES)
        box = m.symbol(f"{clip}Box", kind="shape")
        box.rect(-50, -50, 100, 100, "#C9184A")
        present.place(None, box, 0, -400, tween=True).key(PRESENT_FRAMES, y=0)

    maska = t.clip("maska", 0, 0, frames=MASK_FRAMES, art=False)
    maska.stop(MASK_FRAMES)
    cover = m.symbol("cover", kind="shape")
    cover.rect(0, 0, 960, 600, "#101010")
    maska.place(None, cover, alpha=0, tween=True).key(MASK_COVERED, alpha=1, tween=True).key(MASK_FRAMES, alpha=0)

    w, h = PRESENT_BOX
    for clip, button, x, first in PRESENTS:
        t.hotspot(button, x - w / 2, PRESENT_Y - h / 2, w, h, at=(first, LANDINGS["tri-bonusy"][1] + 9),
                  visible=False)

#!/usr/bin/env python3
"""Writes the placeholder story films under data/video/.

The player reads only a film's length from its movie header, so each placeholder is an MP4
container with a file-type box and a movie box holding just the movie header: a couple of hundred
bytes. Run from anywhere; pass another data directory as the first argument if wanted.
"""

import struct
import sys
from pathlib import Path

# Film name -> length in seconds. Short, so a headless run reaches each film's end quickly.
FILMS = {
    "intro": 8.0,
    "introB": 6.0,
    "houby": 5.0,
    "video45": 5.0,
    "strazce": 5.0,
    "outro": 8.0,
}

TIMESCALE = 1000


def box(kind: bytes, content: bytes) -> bytes:
    return struct.pack(">I", 8 + len(content)) + kind + content


def mvhd(seconds: float) -> bytes:
    content = bytes(4)  # version 0, no flags
    content += struct.pack(">IIII", 0, 0, TIMESCALE, round(seconds * TIMESCALE))
    content += struct.pack(">IH", 0x00010000, 0x0100)  # rate 1.0, volume 1.0
    content += bytes(10)  # reserved
    # The identity matrix of a film that is not transformed.
    content += struct.pack(">9I", 0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000)
    content += bytes(24)  # pre-defined
    content += struct.pack(">I", 2)  # next track id
    return box(b"mvhd", content)


def film(seconds: float) -> bytes:
    ftyp = box(b"ftyp", b"isom" + struct.pack(">I", 512) + b"isomiso2mp41")
    return ftyp + box(b"moov", mvhd(seconds))


def main() -> None:
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    folder = data / "video"
    folder.mkdir(parents=True, exist_ok=True)
    for name, seconds in FILMS.items():
        (folder / f"{name}.mp4").write_bytes(film(seconds))
        print(f"{folder / (name + '.mp4')}: {seconds:g} s")


if __name__ == "__main__":
    main()

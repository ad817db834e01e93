#!/usr/bin/env python3
"""Packs PNG pictures into one Windows .ico (PNG-compressed entries, read by Windows Vista and
later): ico.py OUT.ico A.png B.png ... The sizes are read from each PNG's header."""
import struct
import sys


def main():
    sortie, images = sys.argv[1], sys.argv[2:]
    donnees = [open(p, "rb").read() for p in images]
    entete = struct.pack("<HHH", 0, 1, len(donnees))
    position = 6 + 16 * len(donnees)
    repertoire = b""
    for d in donnees:
        if d[:8] != b"\x89PNG\r\n\x1a\n":
            sys.exit(f"pas un PNG : {images[donnees.index(d)]}")
        largeur, hauteur = struct.unpack(">II", d[16:24])
        # 256 pixels is written as 0.
        repertoire += struct.pack("<BBBBHHII", largeur % 256, hauteur % 256, 0, 0, 1, 32,
                                  len(d), position)
        position += len(d)
    with open(sortie, "wb") as f:
        f.write(entete + repertoire + b"".join(donnees))


if __name__ == "__main__":
    main()

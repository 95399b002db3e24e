"""Cuts each face down to the characters the game prints with it, as WOFF2,
and writes the page's list of faces with the metrics the desktop places text by.

    cut_fonts.py FACES_JS (NAME SOURCE TEXT_FILE WOFF2)...
"""
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def cut(source, text, woff2):
    options = subset.Options()
    options.flavor = "woff2"
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(font, woff2, options)


def vertical_metrics(face):
    """Ascender and descender as FreeType reports them: the typographic ones
    where the face asks for them, else those of the horizontal header."""
    os2 = face["OS/2"]
    if os2.fsSelection & (1 << 7):
        return os2.sTypoAscender, os2.sTypoDescender
    return face["hhea"].ascent, face["hhea"].descent


def main(args):
    faces_js, faces = args[0], args[1:]
    if not faces or len(faces) % 4:
        sys.exit("usage: cut_fonts.py FACES_JS (NAME SOURCE TEXT_FILE WOFF2)...")
    lines = []
    for name, source, text_file, woff2 in zip(*[iter(faces)] * 4):
        with open(text_file, encoding="utf-8") as f:
            text = f.read()
        cut(source, text, woff2)
        # The desktop's text library places a line by these: the baseline
        # one ascent below the pen, and an opaque box as high as both together.
        face = TTFont(source)
        ascender, descender = vertical_metrics(face)
        lines.append(
            "Page.face(%s, %s, %d, %d, %d, %s);"
            % (json.dumps(name), json.dumps("fonts/" + os.path.basename(woff2)),
               ascender, descender, face["head"].unitsPerEm, json.dumps(text))
        )
    with open(faces_js, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])

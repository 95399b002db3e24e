"""Cuts a face down to the characters the game prints, as WOFF2, and writes
the page's line that waits for it, with the metrics the desktop places text by.

    cut_fonts.py FACES_JS SOURCE TEXT_FILE WOFF2
"""
import json
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def cut(source, text, woff2):
    options = subset.Options()
    options.flavor = "woff2"
    # A font editor's timestamp, which the subsetter would only warn about.
    options.drop_tables += ["FFTM"]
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
    if len(args) != 4:
        sys.exit("usage: cut_fonts.py FACES_JS SOURCE TEXT_FILE WOFF2")
    faces_js, source, text_file, woff2 = args
    with open(text_file, encoding="utf-8") as f:
        text = f.read()
    cut(source, text, woff2)
    # The desktop's text library places a line by these: the baseline one
    # ascent below the pen, and an opaque box as high as both together.
    ascender, descender = vertical_metrics(TTFont(source))
    with open(faces_js, "w", encoding="utf-8") as f:
        f.write(
            "Page.face(%d, %d, %d, %s);\n"
            % (ascender, descender, TTFont(source)["head"].unitsPerEm, json.dumps(text))
        )


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Puts the browser edition together as one self-contained HTML file.

    make_page.py --template page.html --css page.css --js page.js \
        --module section-calc-module.js --font wqy-microhei.ttc \
        --icon section-calc-16.png --output section-calc.html

The window font is cut down to the characters that the page itself writes
(its captions, the notices of page.js) and every printable ASCII character
(the numbers, the messages and most of what a user types); anything else a
user types is drawn by the browser's own fonts. The subset is embedded as
WOFF2, the icon and the WebAssembly module (inside the module's loader,
-sSINGLE_FILE) likewise, so the page asks no server for anything.
"""

import argparse
import base64
import hashlib
import io
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FONT_FAMILY = "Section WenQuanYi Micro Hei"


def page_characters(*texts):
    """Every character the page writes, and printable ASCII."""
    characters = set(chr(c) for c in range(0x20, 0x7F))
    for text in texts:
        characters.update(c for c in text if ord(c) >= 0x80)
    return "".join(sorted(characters))


def font_subset(collection_path, characters):
    """WOFF2 bytes of the collection's first face (the proportional one),
    cut down to the characters."""
    font = TTCollection(collection_path).fonts[0]
    # The font's own timestamp stays, so that the same sources give the same page.
    font.recalcTimestamp = False
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]  # the copyright and licence records stay
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    output = io.BytesIO()
    font.flavor = "woff2"
    font.save(output)
    return output.getvalue()


def inline_script(text, name):
    # A script element ends at the first "</script": nothing inside may hold one.
    if re.search(r"</script", text, re.IGNORECASE):
        sys.exit(f"make_page.py: {name} holds '</script' and cannot be inlined")
    return text


def script_hashes(page):
    """The content security policy's sources for the page's inline scripts:
    the SHA-256 of each one's text, exactly as it stands between its tags."""
    sources = []
    for text in re.findall(r"<script(?: [^>]*)?>(.*?)</script>", page, re.DOTALL):
        digest = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")
        sources.append(f"'sha256-{digest}'")
    if not sources:
        sys.exit("make_page.py: the page has no inline script")
    return " ".join(sources)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("template", "css", "js", "module", "font", "icon", "output"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    template, css, js = read(args.template), read(args.css), read(args.js)
    module = read(args.module)
    with open(args.icon, "rb") as file:
        icon = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")

    font = font_subset(args.font, page_characters(template, js))
    font_face = (
        "@font-face {\n"
        f'  font-family: "{FONT_FAMILY}";\n'
        "  src: url(data:font/woff2;base64," + base64.b64encode(font).decode("ascii") + ') format("woff2");\n'
        "}"
    )

    page = template
    for marker, value in (
        ("@FONT_FACE@", font_face),
        ("@PAGE_CSS@", css.strip()),
        ("@ICON_16@", icon),
        ("@CORE_JS@", inline_script(module.strip(), args.module)),
        ("@PAGE_JS@", inline_script(js.strip(), args.js)),
    ):
        if marker not in page:
            sys.exit(f"make_page.py: the template has no {marker}")
        page = page.replace(marker, value)
    # Last, when every script stands as it will be served.
    if "@SCRIPT_HASHES@" not in page:
        sys.exit("make_page.py: the template has no @SCRIPT_HASHES@")
    page = page.replace("@SCRIPT_HASHES@", script_hashes(page), 1)
    with open(args.output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()

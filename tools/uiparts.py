"""Pieces of interface data the page and scene generators share: the game's common
colours, rectangles on the 1920x1080 reference canvas, and labels. Standard library only.
"""

WHITE = [1, 1, 1, 1]
YELLOW = [0.96, 0.71, 0.0, 1]
NAVY = [0.08, 0.13, 0.24, 1]
INK = [0.1, 0.1, 0.14, 1]  # words on a pale button
# Button colours dark enough for white words at 4.5:1 or more.
BLUE = [0.1, 0.38, 0.75, 1]
GREEN = [0.08, 0.47, 0.2, 1]


def _linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(colour):
    r, g, b = (_linear(c) for c in colour[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of two opaque colours, 1 to 21."""
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def ink_on(colour):
    """White words on a dark colour, dark ones on a pale colour: whichever reads better."""
    return WHITE if contrast(WHITE, colour) >= contrast(INK, colour) else INK


def rect(pos, size, anchor=(0.5, 0.5)):
    """A rectangle of `size` at `pos` from its anchor (the canvas centre by default)."""
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    """A rectangle over the whole of its parent."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}


def text(name, pos, size, value, font, colour=WHITE, bold=False):
    """An object holding one centred line of text."""
    c = {"type": "Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
         "color": list(colour)}
    if bold:
        c["fontStyle"] = "Bold"
    return {"name": name, "components": [rect(pos, size), c]}

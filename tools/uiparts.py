"""Pieces of interface data the page and scene generators share: the game's common
colours, rectangles on the 1920x1080 reference canvas, and labels. Standard library only.
"""

WHITE = [1, 1, 1, 1]
YELLOW = [0.96, 0.71, 0.0, 1]
NAVY = [0.08, 0.13, 0.24, 1]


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

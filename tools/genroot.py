"""Where the asset generators write, and the mark every generated document carries.

Generators write under the repository, or under $SR_GEN_ROOT when it is set: the
generator check (tools/check_generated.py) re-runs each one into a temporary folder and
compares what it wrote with what is committed.
"""
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def out_root():
    return os.environ.get("SR_GEN_ROOT") or REPO


def out_path(*parts):
    """A file to write under the output root; its folder is made."""
    path = os.path.join(out_root(), *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def note(tool):
    return "made by tools/%s: change the generator and run it again, not this file" % tool


def marked(doc, tool):
    """A JSON object with the generator's note as its first field."""
    return {"generated": note(tool), **doc}

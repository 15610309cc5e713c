#!/usr/bin/env python3
"""The generator check: re-runs every asset generator of tools/ into a temporary folder
and fails on any file that differs from the committed one, or any generated JSON
document whose first field is not the generator's note. Run by ./test.sh (through
CTest); a failure names each file: change the generator, run it, commit both.

    python3 tools/check_generated.py
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, ".."))
# Every script that writes committed files; the config server only serves them.
GENERATORS = sorted(
    os.path.basename(p)
    for p in glob.glob(os.path.join(HERE, "*.py"))
    if os.path.basename(p).startswith(("gen_", "make_")))


def skeleton(root):
    """The repository's folders (data/, docs/, tests/fixtures/), empty."""
    for top in ("data", "docs", os.path.join("tests", "fixtures")):
        for dirpath, _, _ in os.walk(os.path.join(REPO, top)):
            os.makedirs(os.path.join(root, os.path.relpath(dirpath, REPO)), exist_ok=True)


def main():
    faults = []
    for gen in GENERATORS:
        with tempfile.TemporaryDirectory(prefix="schoolrun_gen_") as tmp:
            skeleton(tmp)
            env = dict(os.environ, SR_GEN_ROOT=tmp, PYTHONDONTWRITEBYTECODE="1")
            run = subprocess.run([sys.executable, os.path.join(HERE, gen)], env=env, cwd=tmp,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append("%s failed:\n%s" % (gen, run.stderr.strip()))
                continue
            written = [os.path.join(d, f) for d, _, fs in os.walk(tmp) for f in fs]
            if not written:
                faults.append("%s wrote nothing under SR_GEN_ROOT" % gen)
            for path in sorted(written):
                rel = os.path.relpath(path, tmp)
                committed = os.path.join(REPO, rel)
                with open(path, "rb") as f:
                    made = f.read()
                if not os.path.exists(committed):
                    faults.append("%s: %s is not committed" % (gen, rel))
                    continue
                with open(committed, "rb") as f:
                    if f.read() != made:
                        faults.append("%s: %s differs from what the generator writes" % (gen, rel))
                if rel.endswith(".json"):
                    doc = json.loads(made.decode("utf-8"), object_pairs_hook=list)
                    first = doc[0][0] if isinstance(doc, list) and doc else None
                    if first != "generated":
                        faults.append("%s: %s does not start with its \"generated\" note" %
                                      (gen, rel))
    if faults:
        print("Generated files out of step with their generators:")
        for f in faults:
            print("  " + f)
        return 1
    print("%d generators reproduce their committed files" % len(GENERATORS))
    return 0


if __name__ == "__main__":
    sys.exit(main())

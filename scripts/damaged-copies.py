#!/usr/bin/env python3
"""Runs the program over damaged copies of a built record set and reports
what it did with each: refused it (exit status other than 0), printed the
same page as from the whole set, or printed a different page with exit 0 (a
silent wrong answer, reported as WRONG, and the script then exits 1).

  scripts/damaged-copies.py [BIN_DIR] [SEED] [--no-stamp]

BIN_DIR holds the program and its record files (default build-rel/bin).
Each file of the set is cut by a byte and by half, lengthened by 16 bytes,
has six random bits flipped, is replaced by a folder and by another file of
the set; five pages are printed from every copy. With --no-stamp the copies
have no RecordSet.stamp, as a set made by hand, so that only the loader's
own checks stand between a damaged file and a page.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

args = [a for a in sys.argv[1:] if not a.startswith("--")]
SRC = os.path.abspath(args[0] if args else "build-rel/bin")
SEED = int(args[1]) if len(args) > 1 else 1
KEEP_STAMP = "--no-stamp" not in sys.argv
PROGRAM = os.path.join(SRC, "halvora")
MODES = [["--dump", "nuclide", "Am-241"], ["--dump", "nuclide", "Cs-137", "gammas"],
         ["--dump", "search", "gamma", "661", "1", "1"], ["--dump", "series", "U-238"],
         ["--dump", "nuclide", "Co-60", "--uncertainties"]]
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def run(folder, mode):
    p = subprocess.run([PROGRAM, "--data-dir", folder] + mode, capture_output=True, env=ENV, timeout=120)
    return p.returncode, p.stdout, p.stderr.decode(errors="replace")


def damages(base, name, files, rng):
    size = os.path.getsize(os.path.join(base, name))
    yield "cut by a byte", lambda p: os.truncate(p, size - 1)
    yield "cut by half", lambda p: os.truncate(p, size // 2)
    yield "16 bytes more", lambda p: open(p, "ab").write(b"\0" * 16)
    for _ in range(6):
        at, bit = rng.randrange(size), rng.randrange(8)

        def flip(p, at=at, bit=bit):
            with open(p, "r+b") as f:
                f.seek(at)
                b = f.read(1)[0] ^ (1 << bit)
                f.seek(at)
                f.write(bytes([b]))
        yield f"bit {bit} of byte {at} flipped", flip

    def folder(p):
        os.remove(p)
        os.mkdir(p)
    yield "a folder in its place", folder
    other = rng.choice([f for f in files if f != name])
    yield f"replaced by {other}", lambda p: shutil.copyfile(os.path.join(base, other), p)


def main():
    rng = random.Random(SEED)
    work = tempfile.mkdtemp(prefix="halvora-damage-")
    try:
        base = os.path.join(work, "whole")
        os.mkdir(base)
        files = sorted(f for f in os.listdir(SRC) if f.endswith(".rec"))
        for f in files + (["RecordSet.stamp"] if KEEP_STAMP else []):
            shutil.copyfile(os.path.join(SRC, f), os.path.join(base, f))
        whole = [run(base, m) for m in MODES]
        for m, (status, _, err) in zip(MODES, whole):
            if status != 0:
                sys.exit(f"the whole set fails {' '.join(m)}: {err}")
        counts = {"refused": 0, "same page": 0, "WRONG": 0}
        copy = os.path.join(work, "copy")
        for name in files:
            for what, damage in damages(base, name, files, rng):
                shutil.rmtree(copy, ignore_errors=True)
                shutil.copytree(base, copy)
                damage(os.path.join(copy, name))
                for mode, (_, page, _) in zip(MODES, whole):
                    status, out, _ = run(copy, mode)
                    if status != 0:
                        counts["refused"] += 1
                    elif out == page:
                        counts["same page"] += 1
                    else:
                        counts["WRONG"] += 1
                        print(f"WRONG: {name}, {what}: {' '.join(mode)} printed another page with exit 0")
        print(f"{sum(counts.values())} runs ({'with' if KEEP_STAMP else 'without'} the stamp): " +
              ", ".join(f"{k} {v}" for k, v in counts.items()))
        sys.exit(1 if counts["WRONG"] else 0)
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()

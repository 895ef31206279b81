"""python3 -m bake SOURCES OUTPUT"""

import argparse
import os
import sys
from pathlib import Path

from .build import build
from .cache import Cache, default_cache_folder


def main() -> int:
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's content.")
    parser.add_argument("sources", type=Path, help="the folder of hand-written sources")
    parser.add_argument("output", type=Path, help="the folder that the game loads from")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1), help="sources baked at once")
    parser.add_argument("--cache", type=Path, default=default_cache_folder(), help="where results are remembered")
    arguments = parser.parse_args()

    report = build(arguments.sources.resolve(), arguments.output.resolve(), Cache(arguments.cache), arguments.jobs)
    for source, reason in report.errors:
        print(f"{arguments.sources / source}: error: {reason}", file=sys.stderr)
    if report.written or report.removed:
        print(f"Content: {len(report.written)} written, {len(report.removed)} removed")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())

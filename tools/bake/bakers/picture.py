"""SVG to PNG, at the size that the picture states. `palette(Name)` stands for a colour of the palette."""

import re

from ..job import BakeError, Job, run_tool

PALETTE_COLOUR = re.compile(r"palette\((\w+)\)")


def bake(job: Job) -> bytes:
    return draw(job, job.source)


def draw(job: Job, source: str, *options: str) -> bytes:
    text = job.path(source).read_text(encoding="utf-8")
    if PALETTE_COLOUR.search(text):
        text = _fill_in_colours(text, job.palette())
    return run_tool(["rsvg-convert", "--format=png", *options], text.encode())


def _fill_in_colours(text: str, palette: dict[str, str]) -> str:
    def colour(match: re.Match) -> str:
        if match[1] not in palette:
            raise BakeError(f'the palette has no colour "{match[1]}"')
        return palette[match[1]]

    return PALETTE_COLOUR.sub(colour, text)

"""Which baker takes which source."""

import re
from typing import NamedTuple


class Rule(NamedTuple):
    source_suffix: str
    #: None for sources that other sources include and that give no file of their own.
    output_suffix: str | None
    #: The module or package in bakers/; None copies the file.
    baker: str | None = None
    #: Other bakers whose code this one imports, so that a change there bakes its sources again.
    uses: tuple[str, ...] = ()

    def output_of(self, source: str) -> str:
        return source.removesuffix(self.source_suffix) + self.output_suffix


COPIED = (".json", ".glsl", ".glslinc", ".txt", ".png", ".glb", ".ogg", ".webm")

#: The first rule whose suffix fits is taken.
RULES = (
    Rule(".include.json", None),
    Rule(".texts.json", None),
    Rule(".table.json", ".json", "texts"),
    Rule(".svg", ".png", "picture"),
    Rule(".sound.json", ".ogg", "sound"),
    Rule(".film.json", ".webm", "film", uses=("picture", "sound")),
    Rule(".model.json", ".glb", "model"),
    *(Rule(suffix, suffix) for suffix in COPIED),
)


def rule_for(source: str) -> Rule | None:
    return next((rule for rule in RULES if source.endswith(rule.source_suffix)), None)


class Drawn(NamedTuple):
    """A further file that a baker draws from a source which its own rule also bakes or copies."""

    source: re.Pattern
    #: The output's path, with the pattern's groups.
    output: str
    baker: str
    uses: tuple[str, ...] = ()

    def output_of(self, source: str) -> str:
        return self.source.fullmatch(source).expand(self.output)


#: A picture that content gives for the same output takes the place of the drawn one.
DRAWN = (Drawn(re.compile(r"Levels/([^/]+)/Level\.template\.json"), r"UI/Minimap/\1.png", "levelmap", uses=("model",)),)


def drawn_from(source: str) -> list[Drawn]:
    return [rule for rule in DRAWN if rule.source.fullmatch(source)]

"""Which baker takes which source."""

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

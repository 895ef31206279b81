"""From the names of colours to the colours of corners."""

import re
from typing import NamedTuple

import numpy as np

from ...job import BakeError

#: The width of a skin picture, in swatches. The first is white, for the faces that keep their own colour.
SWATCHES = 16


class Paint(NamedTuple):
    #: sRGB
    color: np.ndarray
    swatch: int = 0


class Paints(NamedTuple):
    palette: dict[str, str]
    #: The model's own names for colours.
    roles: dict[str, str]
    #: The roles whose colour comes from the material's picture.
    swatches: list[str]

    def with_roles(self, roles: dict[str, str]) -> "Paints":
        """Roles that are already given hold, so that a recipe can recolour what it uses."""
        return self._replace(roles=roles | self.roles)

    def recoloured(self, roles: dict[str, str]) -> "Paints":
        return self._replace(roles=self.roles | {role: self.roles.get(name, name) for role, name in roles.items()})

    def find(self, text: str) -> Paint:
        """A role, a name from the palette or "#rrggbb", with an optional brightness: "Wood*0.8"."""
        name, _, factor = text.partition("*")
        brightness = float(factor or 1)
        if name in self.swatches:
            return Paint(np.full(3, brightness), 1 + self.swatches.index(name))

        name, _, factor = self.roles.get(name, name).partition("*")
        value = self.palette.get(name, name)
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", value):
            raise BakeError(f'unknown colour "{name}"')
        return Paint(np.array(list(bytes.fromhex(value[1:]))) / 255 * brightness * float(factor or 1))

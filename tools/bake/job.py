"""What a baker is given: one source, and access to the other sources that it needs."""

import json
import subprocess
from pathlib import Path, PurePosixPath

PALETTE = "Palette.json"


class BakeError(Exception):
    """A fault in a source. The build puts the name of the source before the message."""


class Job:
    """Bakers read files only through their job, which notes each one as a dependency of the output."""

    def __init__(self, root: Path, source: str):
        #: The source's path from the content root, with its suffix.
        self.source = source
        self.inputs = {source}
        self._root = root

    def path(self, name: str | None = None) -> Path:
        """The file with this path from the content root; without a name, the source itself."""
        name = name or self.source
        relative = PurePosixPath(name)
        if relative.is_absolute() or ".." in relative.parts:
            raise BakeError(f'"{name}" is outside the content folder')
        if not self.exists(name):
            raise BakeError(f'"{name}" does not exist')
        return self._root / name

    def exists(self, name: str) -> bool:
        self.inputs.add(name)
        return (self._root / name).is_file()

    def files_in(self, folder: str) -> list[str]:
        """The files directly in a folder, sorted. One that comes or goes bakes the source again."""
        self.inputs.add(folder)
        return sorted(f"{folder}/{file.name}" for file in (self._root / folder).glob("*") if file.is_file())

    def read_json(self, name: str | None = None):
        try:
            return json.loads(self.path(name).read_bytes())
        except ValueError as error:
            raise BakeError(f'"{name}": {error}' if name else str(error)) from None

    def palette(self) -> dict[str, str]:
        """Colour names to "#rrggbb"."""
        return self.read_json(PALETTE)


def run_tool(command: list[str], given: bytes = b"") -> bytes:
    """Runs a program with `given` as its standard input, and returns its standard output."""
    try:
        result = subprocess.run(command, input=given, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {' '.join(result.stderr.decode(errors='replace').split())}")
    return result.stdout

"""Baked files by the hash of all that went into them, shared by every checkout and preset on the machine."""

import contextlib
import hashlib
import json
import os
import time
from pathlib import Path

from .files import write_whole

KEPT_SECONDS = 30 * 24 * 60 * 60


def default_cache_folder() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zelk" / "bake"


def digest(*pieces: bytes) -> str:
    hashed = hashlib.blake2b(digest_size=20)
    for piece in pieces:
        hashed.update(len(piece).to_bytes(8, "little"))
        hashed.update(piece)
    return hashed.hexdigest()


class Cache:
    """Which files a source reads is known only once it is baked, so a look-up takes two steps: the source and the
    baker's code give the list of inputs, and the contents of those give the result.

    A cache that cannot be read or written only makes the build slower.
    """

    def __init__(self, folder: Path):
        self._folder = folder

    def find(self, root: Path, source: str, code: str) -> tuple[bytes, list[str]] | None:
        """The baked data and the inputs that it depends on."""
        try:
            inputs = json.loads(self._read(self._key(root, code, [source]) + ".inputs"))
            return self._read(self._key(root, code, inputs)), inputs
        except (OSError, ValueError):
            return None

    def store(self, root: Path, source: str, code: str, data: bytes, inputs: list[str]) -> None:
        with contextlib.suppress(OSError):
            write_whole(self._folder / self._key(root, code, inputs), data)
            write_whole(self._folder / (self._key(root, code, [source]) + ".inputs"), json.dumps(inputs).encode())

    def forget_unused(self) -> None:
        oldest = time.time() - KEPT_SECONDS
        with contextlib.suppress(OSError):
            for entry in self._folder.iterdir():
                if entry.stat().st_mtime < oldest:
                    entry.unlink()

    def _read(self, key: str) -> bytes:
        data = (self._folder / key).read_bytes()
        os.utime(self._folder / key)
        return data

    @staticmethod
    def _key(root: Path, code: str, inputs: list[str]) -> str:
        pieces = [code.encode()]
        for name in inputs:
            path = root / name
            pieces += [name.encode(), b"=" + path.read_bytes() if path.is_file() else b""]
            pieces += sorted(file.name.encode() for file in path.glob("*"))
        return digest(*pieces)

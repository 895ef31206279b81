"""A sound recipe to Ogg Vorbis."""

import tempfile
import zlib
from pathlib import Path

from ...job import BakeError, Job
from . import ogg, recipe, synth

SUFFIX = ".sound.json"


def bake(job: Job) -> bytes:
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.ogg"
        write(job, job.source, path)
        return path.read_bytes()


def write(job: Job, source: str, path: Path) -> None:
    """The source's name seeds the sound, so that a recipe which is only "like" another gives a variant of it."""
    keys = job.read_json(source)
    if "like" in keys:
        keys = job.read_json(keys.pop("like") + SUFFIX) | keys
    try:
        channels = recipe.render(keys, zlib.crc32(source.encode()))
    except KeyError as key:
        raise BakeError(f'"{key.args[0]}" is missing') from None
    except ValueError as error:
        raise BakeError(str(error)) from None
    ogg.write(path, channels, synth.RATE)

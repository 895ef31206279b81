"""Making one output."""

import functools
import importlib
import traceback
from pathlib import Path
from typing import NamedTuple

from .cache import Cache, digest
from .files import stamp, write_whole
from .job import BakeError, Job
from .table import Drawn, Rule

CODE = Path(__file__).parent


class Task(NamedTuple):
    source: str
    output: str
    rule: Rule | Drawn


class Outcome(NamedTuple):
    #: The stamp of each input, by its name.
    inputs: dict[str, str]
    error: str | None = None


@functools.cache
def code_version(rule: Rule | Drawn) -> str:
    """A hash of the code that makes the rule's outputs."""
    if rule.baker is None:
        return "copy"
    files = [CODE / "job.py"]
    for baker in (rule.baker, *rule.uses):
        files += sorted([*CODE.glob(f"bakers/{baker}.py"), *CODE.glob(f"bakers/{baker}/**/*.py")])
    return digest(*(file.read_bytes() for file in files))


def perform(task: Task, sources: Path, output: Path, cache: Cache) -> Outcome:
    # Stamped before it is read, so that a source saved during a long bake is baked again by the next build.
    source_stamp = stamp(sources, task.source)
    try:
        data, inputs = _produce(task, sources, cache, source_stamp)
        write_whole(output / task.output, data)
    except (BakeError, OSError) as error:
        return Outcome({}, str(error))
    except Exception as error:
        place = traceback.extract_tb(error.__traceback__)[-1]
        return Outcome({}, f"{type(error).__name__}: {error} (at {Path(place.filename).name}:{place.lineno})")
    return Outcome({name: stamp(sources, name) for name in inputs} | {task.source: source_stamp})


def _produce(task: Task, sources: Path, cache: Cache, source_stamp: str) -> tuple[bytes, list[str]]:
    if task.rule.baker is None:
        return (sources / task.source).read_bytes(), [task.source]

    code = code_version(task.rule)
    if found := cache.find(sources, task.source, code):
        return found

    job = Job(sources, task.source)
    data = importlib.import_module(f"{__package__}.bakers.{task.rule.baker}").bake(job)
    inputs = sorted(job.inputs)
    if stamp(sources, task.source) == source_stamp:
        cache.store(sources, task.source, code, data, inputs)
    return data, inputs

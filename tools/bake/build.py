"""Brings an output folder up to date with a folder of sources."""

import functools
import json
from dataclasses import dataclass, field
from pathlib import Path

from .cache import Cache
from .files import list_files, remove_with_empty_parents, stamp, write_whole
from .table import drawn_from, rule_for
from .task import Outcome, Task, code_version, perform


@dataclass
class Report:
    written: list[str] = field(default_factory=list)
    removed: list[str] = field(default_factory=list)
    #: (source, reason)
    errors: list[tuple[str, str]] = field(default_factory=list)


class Ledger:
    """What each output was made from. It lies beside the output folder, which holds nothing but content."""

    def __init__(self, sources: Path, output: Path):
        self._output = output
        self._path = output.with_name(output.name + ".ledger.json")
        self._source_stamp = functools.cache(functools.partial(stamp, sources))
        try:
            self._entries = json.loads(self._path.read_bytes())
        except (OSError, ValueError):
            self._entries = {}

    def is_current(self, task: Task) -> bool:
        entry = self._entries.get(task.output)
        return (
            entry is not None
            and entry["code"] == code_version(task.rule)
            and entry["output"] == stamp(self._output, task.output)
            and task.source in entry["inputs"]
            and all(self._source_stamp(name) == seen for name, seen in entry["inputs"].items())
        )

    def note(self, task: Task, inputs: dict[str, str]) -> None:
        self._entries[task.output] = {
            "code": code_version(task.rule),
            "output": stamp(self._output, task.output),
            "inputs": inputs,
        }

    def forget(self, output: str) -> None:
        self._entries.pop(output, None)

    def outputs(self) -> list[str]:
        return list(self._entries)

    def save(self) -> None:
        write_whole(self._path, json.dumps(self._entries).encode())


def build(sources: Path, output: Path, cache: Cache, jobs: int) -> Report:
    """A faulty source is reported and tried again by the next build; all the others are still made."""
    report = Report()
    ledger = Ledger(sources, output)
    tasks = _plan(sources, report)
    _remove_stale(output, tasks, ledger, report)

    due = [task for task in tasks.values() if not ledger.is_current(task)]
    for task, outcome in _perform_all(due, sources, output, cache, jobs):
        if outcome.error is None:
            ledger.note(task, outcome.inputs)
            report.written.append(task.output)
        else:
            report.errors.append((task.source, outcome.error))

    if due or report.removed:
        ledger.save()
        cache.forget_unused()
    return report


def _plan(sources: Path, report: Report) -> dict[str, Task]:
    tasks = {}
    for source in list_files(sources):
        rule = rule_for(source)
        if rule is None:
            report.errors.append((source, "no baker takes this kind of file"))
        elif rule.output_suffix is not None:
            output = rule.output_of(source)
            first = tasks.setdefault(output, Task(source, output, rule))
            if first.source != source:
                report.errors.append((source, f'"{first.source}" also gives "{output}"'))
    for source in list_files(sources):
        for rule in drawn_from(source):
            tasks.setdefault(rule.output_of(source), Task(source, rule.output_of(source), rule))
    return tasks


def _remove_stale(output: Path, tasks: dict[str, Task], ledger: Ledger, report: Report) -> None:
    """Only files that a build wrote are removed, so naming the wrong output folder destroys nothing."""
    for name in ledger.outputs():
        if name not in tasks:
            if (output / name).is_file():
                remove_with_empty_parents(output, name)
            ledger.forget(name)
            report.removed.append(name)


def _perform_all(due: list[Task], sources: Path, output: Path, cache: Cache, jobs: int) -> list[tuple[Task, Outcome]]:
    run = functools.partial(perform, sources=sources, output=output, cache=cache)
    slow = [task for task in due if task.rule.baker is not None]
    if jobs <= 1 or len(slow) <= 1:
        return [(task, run(task)) for task in due]

    # Imported here because loading it would double the time of a build that has nothing to do.
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(jobs) as pool:
        baked = pool.map(run, slow)
        copied = [(task, run(task)) for task in due if task.rule.baker is None]
        return copied + list(zip(slow, baked))

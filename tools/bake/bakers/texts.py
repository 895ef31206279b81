"""Merges the topics of one language into the flat table of texts that the game reads."""

import json

from ..job import BakeError, Job


def bake(job: Job) -> bytes:
    table: dict[str, str] = {}
    origins: dict[str, str] = {}
    for topic in job.files_in(job.read_json()["topics"]):
        for key, text in _flatten("", job.read_json(topic)):
            if key in table:
                raise BakeError(f'"{key}" is in both "{origins[key]}" and "{topic}"')
            table[key] = text
            origins[key] = topic
    return json.dumps(table, ensure_ascii=False, indent=0).encode()


def _flatten(key: str, node):
    if not isinstance(node, (dict, list)):
        yield key.lower(), node
        return
    for name, child in node.items() if isinstance(node, dict) else enumerate(node):
        yield from _flatten(f"{key}.{name}" if key else name, child)

"""Small operations on files."""

import os
from pathlib import Path


def list_files(folder: Path) -> list[str]:
    """Sorted paths from the folder, without hidden files and editors' backups."""
    names = []
    for parent, folders, files in os.walk(folder):
        folders[:] = [name for name in folders if not name.startswith(".")]
        prefix = "" if parent == str(folder) else os.path.relpath(parent, folder) + "/"
        names += [prefix + name for name in files if not name.startswith(".") and not name.endswith("~")]
    return sorted(names)


def stamp(folder: Path, name: str) -> str:
    """A text that changes when the file is changed, made or removed."""
    try:
        status = os.stat(f"{folder}/{name}")
    except OSError:
        return "missing"
    return f"{status.st_mtime_ns} {status.st_size}"


def write_whole(path: Path, data: bytes) -> None:
    """A reader, or a build that is cut short, sees the old file or the new one but never half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def remove_with_empty_parents(folder: Path, name: str) -> None:
    path = folder / name
    path.unlink()
    for parent in path.parents:
        if parent == folder or any(parent.iterdir()):
            break
        parent.rmdir()

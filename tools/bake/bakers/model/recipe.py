"""Reading a recipe and those that it includes."""

import contextlib
from collections.abc import Collection

from ...job import BakeError, Job

TABLES = ("colors", "nodes", "poses", "clips", "stances")
KEYS = (*TABLES, "include", "material", "swatches", "parts")


@contextlib.contextmanager
def inside(place: str):
    """Says where in the recipe a fault lies, also when it only shows as a value of the wrong form."""
    try:
        yield
    except BakeError as error:
        raise BakeError(f"{place}: {error}") from None
    except KeyError as error:
        raise BakeError(f"{place}: {error} is missing") from None
    except (TypeError, ValueError, IndexError, AttributeError) as error:
        raise BakeError(f"{place}: a value has the wrong form ({error})") from None


def check_keys(entry: dict, known: Collection[str]) -> None:
    for key in entry.keys():
        if key not in known:
            raise BakeError(f'unknown key "{key}"')


def look_up(table: dict, name: str, kind: str):
    if name not in table:
        raise BakeError(f'unknown {kind} "{name}"')
    return table[name]


def find_recipe(job: Job, resource: str) -> str:
    piece = resource + ".include.json"
    return piece if job.exists(piece) else resource + ".model.json"


def load_recipe(job: Job, file: str, including: tuple[str, ...] = ()) -> dict:
    if file in including:
        raise BakeError(f'"{file}" includes itself')
    own = job.read_json(None if file == job.source else file)
    check_keys(own, KEYS)

    recipe = {}
    for resource in own.get("include", []):
        with inside(resource):
            _merge(recipe, load_recipe(job, find_recipe(job, resource), (*including, file)))
    _merge(recipe, own)
    return recipe


def _merge(recipe: dict, addition: dict) -> None:
    for key, value in addition.items():
        if key in TABLES:
            recipe[key] = recipe.get(key, {}) | value
        elif key == "parts":
            recipe[key] = recipe.get(key, []) + value
        else:
            recipe[key] = value

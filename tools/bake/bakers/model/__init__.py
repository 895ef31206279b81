"""Model recipes to glTF. See docs/content/models.md."""

from ...job import Job
from .clips import bake_clips
from .gltf import write_glb
from .parts import build_faces
from .recipe import load_recipe
from .rig import Rig


def bake(job: Job) -> bytes:
    recipe = load_recipe(job, job.source)
    rig = Rig(recipe.get("nodes", {}))
    return write_glb(build_faces(job, recipe), rig, bake_clips(recipe, rig))

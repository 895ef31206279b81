"""One module or package for each kind of source. Each has `bake(job) -> bytes` and a row in bake/table.py."""

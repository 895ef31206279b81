"""Stills with pans and fades, and their sound tracks, to WebM. docs/content/sound.md describes the keys."""

import tempfile
from pathlib import Path

from ..job import BakeError, Job, run_tool
from . import picture, sound

DEFAULT_SIZE = (960, 540)
FRAME_RATE = 24
WHOLE_PICTURE = (0.5, 0.5, 1)
ENCODING = "-c:v libvpx -deadline realtime -cpu-used 8 -b:v 1500k -qmax 24 -threads 1 -c:a copy -bitexact".split()


def bake(job: Job) -> bytes:
    film = job.read_json()
    shots = film.get("shots")
    if not shots:
        raise BakeError('"shots" is missing or empty')
    tracks = film.get("sounds", [])
    width, height = film.get("size", DEFAULT_SIZE)

    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        command = ["ffmpeg", "-v", "error"]
        for index, shot in enumerate(shots):
            # A shot shorter than one picture would hold its still for ever and leave the shots after it unseen.
            if round(float(shot.get("length", 0)) * FRAME_RATE) < 1:
                raise BakeError(f'shot {index + 1}: "length" must be at least one picture, 1/{FRAME_RATE} s')
            still = folder / f"{index}.png"
            still.write_bytes(picture.draw(job, shot["picture"] + ".svg", f"--width={width}", f"--height={height}"))
            command += ["-framerate", str(FRAME_RATE), "-i", str(still)]
        for index, track in enumerate(tracks):
            sound.write(job, track + sound.SUFFIX, folder / f"{index}.ogg")
            command += ["-i", str(folder / f"{index}.ogg")]

        command += ["-filter_complex", _filter_graph(shots), "-map", "[film]"]
        for index in range(len(tracks)):
            command += ["-map", f"{len(shots) + index}:a"]
        length = sum(shot["length"] for shot in shots)
        run_tool([*command, *ENCODING, "-t", str(length), str(folder / "film.webm")])
        return (folder / "film.webm").read_bytes()


def _filter_graph(shots: list[dict]) -> str:
    chains = [f"[{index}:v]{_shot_filters(shot)}[shot{index}]" for index, shot in enumerate(shots)]
    names = "".join(f"[shot{index}]" for index in range(len(shots)))
    return ";".join([*chains, f"{names}concat=n={len(shots)}[film]"])


def _shot_filters(shot: dict) -> str:
    length = float(shot["length"])
    frames = round(length * FRAME_RATE)
    filters = ["format=yuv420p", f"loop={frames - 1}:1", f"setpts=N/{FRAME_RATE}/TB"]
    if "from" in shot or "to" in shot:
        filters.append(_pan(shot.get("from", WHOLE_PICTURE), shot.get("to", WHOLE_PICTURE), frames))
    if fade := float(shot.get("fade", 0)):
        filters += [f"fade=in:d={fade}", f"fade=out:st={length - fade}:d={fade}"]
    return ",".join(filters)


def _pan(first: list[float], last: list[float], frames: int) -> str:
    """The perspective filter samples between pixels, so slow pans glide where a crop would step."""
    left, top, right, bottom = (
        f"{side}*({start}+({end - start})*in/{frames})" for side, start, end in zip("WHWH", _edges(*first), _edges(*last))
    )
    return f"perspective={left}:{top}:{right}:{top}:{left}:{bottom}:{right}:{bottom}:eval=frame"


def _edges(x: float, y: float, zoom: float) -> tuple[float, ...]:
    half = 0.5 / zoom
    return x - half, y - half, x + half, y + half

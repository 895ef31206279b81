"""Writes Ogg Vorbis through libsndfile, which costs far less than starting an encoder for each short sound."""

import ctypes
import os

import numpy as np

WRITE = 0x20
OGG_VORBIS = 0x200060
BLOCK_FRAMES = 8192


class _Format(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def write(path, channels, rate):
    """`channels` holds one row of samples in -1..1 for each channel."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    layout = _Format(rate=rate, channels=len(channels), format=OGG_VORBIS)
    file = ctypes.c_void_p(library.sf_open(os.fsencode(path), WRITE, ctypes.byref(layout)))
    if not file:
        raise OSError(f"cannot write {path}")
    try:
        frames = np.ascontiguousarray(channels.T, dtype=np.float32)
        for start in range(0, len(frames), BLOCK_FRAMES):
            block = frames[start : start + BLOCK_FRAMES]
            data = block.ctypes.data_as(ctypes.c_void_p)
            if library.sf_writef_float(file, data, ctypes.c_int64(len(block))) != len(block):
                raise OSError(f"cannot write {path}")
    finally:
        library.sf_close(file)

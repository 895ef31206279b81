"""The binary glTF container."""

import json
import struct

import numpy as np

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES = 34962
INDICES = 34963


class Glb:
    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Zelk's baker"}}
        self._data = bytearray()
        self._accessors = {}

    def add(self, table: str, entry: dict) -> int:
        entries = self.document.setdefault(table, [])
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, values, kind: str = "float32", target: int | None = None, bounded: bool = False) -> int:
        """Equal arrays are stored once: the stances of a clip differ in few tracks."""
        array = np.asarray(values).astype(kind).reshape(len(values), -1)
        data = array.tobytes()
        identity = (data, kind, array.shape, target, bounded)
        if identity not in self._accessors:
            entry = {
                "bufferView": self._add_view(data, target),
                "componentType": COMPONENT_TYPES[kind],
                "count": len(array),
                "type": ELEMENT_TYPES[array.shape[1]],
            }
            if bounded:
                entry |= {"min": array.min(axis=0).tolist(), "max": array.max(axis=0).tolist()}
            self._accessors[identity] = self.add("accessors", entry)
        return self._accessors[identity]

    def to_bytes(self) -> bytes:
        buffers = {"buffers": [{"byteLength": len(self._data)}]} if self._data else {}
        text = json.dumps(self.document | buffers, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self._data:
            chunks += struct.pack("<I4s", len(self._data), b"BIN\0") + self._data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add_view(self, data: bytes, target: int | None) -> int:
        view = {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)}
        self._data += data + bytes(-len(data) % 4)
        return self.add("bufferViews", view | ({"target": target} if target else {}))

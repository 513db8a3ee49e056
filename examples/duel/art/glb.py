"""Writes binary glTF. Everything given is in the engine's space, whose x is glTF's -x."""

import json
import struct

from geometry import cross, dot, sub

COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
SHAPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def point(v): return (-v[0], v[1], v[2])
def rotation(q): return (q[0], -q[1], -q[2], q[3])
def linear(colour): return tuple(channel ** 2.2 for channel in colour)


class Model:
    def __init__(self):
        self.data = bytearray()
        self.file = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.nodes = {}

    def append(self, table, entry):
        self.file.setdefault(table, []).append(entry)
        return len(self.file[table]) - 1

    def accessor(self, items, kind="f", bounds=False):
        packed = b"".join(struct.pack(f"<{len(item)}{kind}", *item) for item in items)
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        entry = {"bufferView": view, "componentType": COMPONENT_TYPES[kind], "count": len(items),
                 "type": SHAPES[len(items[0])]}
        if bounds:
            entry.update(min=[min(c) for c in zip(*items)], max=[max(c) for c in zip(*items)])
        return self.append("accessors", entry)

    def node(self, name, parent=None, position=(0, 0, 0), **keys):
        self.nodes[name] = self.append("nodes", {"name": name, "translation": point(position), **keys})
        if parent:
            self.file["nodes"][self.nodes[parent]].setdefault("children", []).append(self.nodes[name])
        else:
            self.file["scenes"][0]["nodes"].append(self.nodes[name])

    def mesh(self, name, mesh, bones=None, unlit=False):
        """Adds a node that shows the mesh. `bones` maps each bone's name to its place at rest."""
        positions, normals, colours, skins = zip(*mesh.vertices)
        positions, normals = [point(p) for p in positions], [point(n) for n in normals]
        indices = []
        for a, b, c in mesh.triangles:
            facing = dot(cross(sub(positions[b], positions[a]), sub(positions[c], positions[a])), normals[a])
            if facing:
                indices += [(a,), (b,), (c,)] if facing > 0 else [(a,), (c,), (b,)]
        attributes = {"POSITION": self.accessor(positions, bounds=True), "NORMAL": self.accessor(normals),
                      "COLOR_0": self.accessor([linear(colour) for colour in colours])}
        keys = {"skin": self.skin(bones, skins, attributes)} if bones else {}
        material = {"name": name + "Paint", "pbrMetallicRoughness": {"metallicFactor": 0}}
        if unlit:
            material["extensions"] = {"KHR_materials_unlit": {}}
            self.file["extensionsUsed"] = ["KHR_materials_unlit"]
        primitive = {"attributes": attributes, "indices": self.accessor(indices, "H"),
                     "material": self.append("materials", material)}
        self.node(name, mesh=self.append("meshes", {"name": name, "primitives": [primitive]}), **keys)

    def skin(self, bones, skins, attributes):
        names = list(bones)
        def four(values): return (*values, 0, 0, 0)[:4]
        attributes["JOINTS_0"] = self.accessor([four(map(names.index, skin)) for skin in skins], "B")
        attributes["WEIGHTS_0"] = self.accessor([four(skin.values()) for skin in skins])
        unbind = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for x, y, z in bones.values()]
        return self.append("skins", {"joints": [self.nodes[name] for name in names],
                                     "inverseBindMatrices": self.accessor(unbind)})

    def clip(self, name, times, tracks):
        """`tracks` maps (bone, "translation" or "rotation") to one value for each time."""
        keys = self.accessor([(time,) for time in times], bounds=True)
        samplers, channels = [], []
        for (bone, path), values in tracks.items():
            convert = point if path == "translation" else rotation
            channels.append({"sampler": len(samplers), "target": {"node": self.nodes[bone], "path": path}})
            samplers.append({"input": keys, "output": self.accessor([convert(value) for value in values])})
        self.append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        if self.data:  # a bare skeleton has no binary chunk at all
            self.file["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.file, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self.data:
            chunks += struct.pack("<I4s", len(self.data), b"BIN") + self.data
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

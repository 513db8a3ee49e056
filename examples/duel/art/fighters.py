"""The two fighters: one skeleton, one set of moves, two costumes. They face +x."""

from math import sqrt

from geometry import (IDENTITY, Mesh, about, add, compose, dot, inverse, length, mix, rotate, scale,
                      shortest_turn, sub, unit)
from glb import Model

STEP = 0.033
X, Y, Z, DOWN = (1, 0, 0), (0, 1, 0), (0, 0, 1), (0, -1, 0)
ARM, LEG = 0.29, 0.43  # the length of either half
SIDES = {"Left": 1, "Right": -1}

# Each bone's parent and its offset from it. The names are the engine's humanoid bones.
BONES = {"Hips": (None, (0, 0.98, 0)), "Chest": ("Hips", (0, 0.2, 0)), "Head": ("Chest", (0, 0.36, 0))}
for side, z in SIDES.items():
    BONES[side + "UpperArm"] = ("Chest", (0, 0.24, 0.23 * z))
    BONES[side + "LowerArm"] = (side + "UpperArm", (0, -ARM, 0))
    BONES[side + "Hand"] = (side + "LowerArm", (0, -ARM, 0))
    BONES[side + "UpperLeg"] = ("Hips", (0, -0.05, 0.1 * z))
    BONES[side + "LowerLeg"] = (side + "UpperLeg", (0, -LEG, 0))
    BONES[side + "Foot"] = (side + "LowerLeg", (0, -LEG, 0))


def rest(bone):
    parent, offset = BONES[bone]
    return add(rest(parent), offset) if parent else offset


def joint(side, upper, lower):
    return {side + upper: 1}, {side + upper: 0.5, side + lower: 0.5}, {side + lower: 1}


def dress_arm(mesh, side, cloth, trim, skin):
    upper, both, lower = joint(side, "UpperArm", "LowerArm")
    mesh.ball(rest(side + "UpperArm"), 0.098, cloth, upper)
    mesh.lathe(rest(side + "UpperArm"), [
        (0, 0.095, cloth, upper), (-0.09, 0.1, cloth, upper), (-0.092, 0.072, skin, upper),
        (-0.17, 0.078, skin, upper), (-0.25, 0.06, skin, upper), (-ARM, 0.06, skin, both),
        (-0.34, 0.064, skin, lower), (-0.43, 0.058, skin, lower), (-0.432, 0.064, trim, lower),
        (-0.55, 0.054, trim, lower)])
    mesh.ball(rest(side + "Hand"), 0.078, trim, {side + "Hand": 1}, height=1.15)


def dress_leg(mesh, side, cloth, trim):
    upper, both, lower = joint(side, "UpperLeg", "LowerLeg")
    mesh.lathe(rest(side + "UpperLeg"), [
        (0.1, 0, cloth, upper), (0.03, 0.11, cloth, upper), (-0.15, 0.122, cloth, upper),
        (-0.36, 0.105, cloth, upper), (-LEG, 0.108, cloth, both), (-0.5, 0.1, cloth, lower),
        (-0.66, 0.1, cloth, lower), (-0.7, 0.062, cloth, lower), (-0.702, 0.062, trim, lower),
        (-0.87, 0.05, trim, lower)])
    mesh.ball(add(rest(side + "Foot"), (0.06, -0.02, 0)), 0.135, "#2a2430", {side + "Foot": 1}, 0.42, 0.5)


def dress_head(mesh, trim, skin, hair, spiky):
    head, middle = {"Head": 1}, add(rest("Head"), (0.01, 0.12, 0))
    mesh.lathe(rest("Head"), [(0.05, 0.055, skin, head), (-0.08, 0.068, skin, {"Chest": 1})])
    mesh.ball(middle, 0.128, skin, head, 1.13, 0.92, sides=15)
    mesh.ball(add(middle, (0.122, -0.025, 0)), 0.02, skin, head, 1.3, sides=6)
    mesh.box(add(middle, (0.108, -0.075, 0)), (0.012, 0.008, 0.05), "#7a3a30", head)
    for z in SIDES.values():
        mesh.ball(add(middle, (0.102, 0.004, 0.054 * z)), 0.022, "#ffffff", head, 0.85, 1.2, sides=8)
        mesh.ball(add(middle, (0.116, 0.004, 0.052 * z)), 0.012, "#181420", head, 1.3, sides=6)
        mesh.box(add(middle, (0.112, 0.032, 0.052 * z)), (0.02, 0.012, 0.06), hair, head, about(X, -16 * z))
        mesh.box(add(middle, (-0.22, 0.02 + 0.025 * z, 0)), (0.2, 0.035, 0.012), trim, head, about(Z, 16 - 14 * z))
    mesh.lathe(middle, [(0.085, 0.122, trim, head), (0.045, 0.136, trim, head)], depth=0.93)
    mesh.ball(add(middle, (-0.028, 0.06, 0)), 0.127, hair, head, 0.95, 0.96)
    if spiky:
        for lean, tilt in [(-15, 0), (15, 28), (15, -28), (42, 0), (68, 24), (68, -24)]:
            spike = [(0.26, 0, hair, head), (0.08, 0.07, hair, head)]
            mesh.lathe(middle, spike, compose(about(Z, lean), about(X, tilt)), sides=6)
    else:
        mesh.ball(add(middle, (-0.07, 0.2, 0)), 0.062, hair, head)


def dress_torso(mesh, cloth, trim):
    belt = "#221c28"
    hips, both, chest = {"Hips": 1}, {"Hips": 0.5, "Chest": 0.5}, {"Chest": 1}
    mesh.lathe(rest("Hips"), [
        (0.54, 0, cloth, chest), (0.5, 0.11, cloth, chest), (0.42, 0.16, cloth, chest),
        (0.32, 0.162, cloth, chest), (0.2, 0.135, cloth, both), (0.11, 0.122, cloth, hips),
        (0.108, 0.132, belt, hips), (0.04, 0.136, belt, hips), (0.038, 0.132, cloth, hips),
        (-0.11, 0.165, cloth, hips), (-0.14, 0, cloth, hips)], depth=1.38)
    for z in SIDES.values():
        mesh.box(add(rest("Chest"), (0.148, 0.15, 0.045 * z)), (0.035, 0.3, 0.04), trim, chest, about(X, 20 * z))
        mesh.box(add(rest("Hips"), (0.165, -0.03, 0.04 * z)), (0.025, 0.22, 0.04), belt, hips, about(X, -18 * z))


def dress(cloth, trim, skin, hair, spiky):
    mesh = Mesh()
    dress_torso(mesh, cloth, trim)
    for side in SIDES:
        dress_arm(mesh, side, cloth, trim, skin)
        dress_leg(mesh, side, cloth, trim)
    dress_head(mesh, trim, skin, hair, spiky)
    return mesh


# A pose places the hips, hands and feet. `turn` is the lean forwards, the twist towards the
# camera and the head's nod, in degrees.
GUARD = dict(hips=(0, 0.86, 0), turn=(8, 38, 0), LeftHand=(0.5, 1.36, 0.1), RightHand=(0.24, 1.26, -0.17),
             LeftFoot=(0.3, 0.075, 0.1), RightFoot=(-0.32, 0.075, -0.12))


def pose(base=GUARD, **changes):
    return {**base, **changes}


BREATHE = pose(hips=(0.01, 0.82, 0), LeftHand=(0.5, 1.3, 0.1), RightHand=(0.26, 1.2, -0.17))
BLOCK = pose(hips=(-0.08, 0.79, 0), turn=(12, 14, 18), LeftHand=(0.26, 1.52, 0.04), RightHand=(0.27, 1.47, -0.08))
WIND_UP = pose(hips=(-0.05, 0.83, 0), turn=(2, 58, 0), RightHand=(-0.08, 1.15, -0.27))
PUNCH = pose(hips=(0.2, 0.8, 0), turn=(20, -36, -8), RightHand=(1.06, 1.3, -0.06), LeftHand=(0.3, 1.15, 0.24),
             LeftFoot=(0.52, 0.075, 0.1))
REACH = pose(PUNCH, turn=(26, 6, -14), LeftHand=(0.92, 1.22, 0.15), RightHand=(0.92, 1.16, -0.15))
HEAVE = pose(hips=(0.1, 0.9, 0), turn=(-10, 10, -14), LeftHand=(0.4, 1.82, 0.15), RightHand=(0.42, 1.78, -0.15))
GATHER = pose(hips=(-0.14, 0.74, 0), turn=(2, 76, 4), LeftHand=(-0.2, 1.04, -0.26), RightHand=(-0.34, 0.9, -0.27))
RELEASE = pose(REACH, hips=(0.16, 0.74, 0), turn=(18, 10, -12), LeftHand=(0.9, 1.24, 0.05), RightHand=(0.9, 1.08, -0.05))
FLINCH = pose(hips=(-0.12, 0.86, 0), turn=(-24, 30, -24), LeftHand=(0.22, 1.24, 0.26), RightHand=(0, 1.04, -0.3))
FLY = dict(hips=(-0.1, 1.15, 0), turn=(-62, 10, -14), LeftHand=(-0.1, 1.7, 0.3), RightHand=(-0.2, 1.5, -0.45),
           LeftFoot=(0.62, 1.0, 0.1), RightFoot=(0.5, 0.66, -0.12))
LIE = dict(hips=(-0.2, 0.16, 0), turn=(-88, 0, 6), LeftHand=(-0.4, 0.08, 0.6), RightHand=(-0.35, 0.08, -0.6),
           LeftFoot=(0.42, 0.08, 0.14), RightFoot=(0.66, 0.08, -0.16))
SQUAT = pose(hips=(-0.12, 0.46, 0), turn=(32, 30, -16), LeftHand=(0.4, 0.7, 0.15), RightHand=(0.05, 0.3, -0.3))
CHEER = pose(hips=(0, 0.94, 0), turn=(-4, 70, -10), RightHand=(-0.16, 2.0, -0.2), LeftHand=(0.26, 1.02, -0.02),
             LeftFoot=(0.2, 0.075, 0.1), RightFoot=(-0.22, 0.075, -0.1))
STRIDE = [pose(LeftFoot=(0.44, 0.075, 0.1), RightFoot=(-0.4, 0.075, -0.12), hips=(0, 0.82, 0)),
          pose(RightFoot=(-0.26, 0.17, -0.12)),
          pose(LeftFoot=(0.14, 0.075, 0.1), RightFoot=(-0.12, 0.075, -0.12), hips=(0, 0.89, 0)),
          pose(LeftFoot=(0.3, 0.19, 0.1), RightFoot=(-0.26, 0.075, -0.12))]

# Each move's poses by battle step. The clips in assets/fighters/moves put their events on these steps.
MOVES = {
    "Idle": {0: GUARD, 14: BREATHE, 28: GUARD},
    "Walk": {step * 4: STRIDE[step % 4] for step in range(5)},
    "Block": {0: BLOCK, 10: pose(BLOCK, hips=(-0.08, 0.775, 0)), 20: BLOCK},
    "Punch": {0: GUARD, 3: WIND_UP, 6: PUNCH, 9: PUNCH, 16: GUARD},
    "Grab": {0: GUARD, 3: BREATHE, 8: REACH, 12: REACH, 22: GUARD},
    "Throw": {0: REACH, 5: HEAVE, 10: HEAVE, 18: GUARD},
    "Cast": {0: GUARD, 7: GATHER, 10: GATHER, 13: RELEASE, 20: RELEASE, 27: GUARD},
    "Flinch": {0: FLINCH, 3: FLINCH, 11: GUARD},
    "Fall": {0: FLINCH, 6: FLY, 14: LIE, 17: pose(LIE, hips=(-0.2, 0.24, 0)), 20: LIE, 28: LIE},
    "Rise": {0: LIE, 7: SQUAT, 14: GUARD},
    "Cheer": {0: GUARD, 6: SQUAT, 14: CHEER, 20: CHEER},
}


def reach(root, target, half, bend):
    """The directions of a limb's halves that bring its end to the target, the joint towards `bend`."""
    way = unit(sub(target, root))
    distance = min(length(sub(target, root)), 1.995 * half)
    aside = unit(sub(bend, scale(way, dot(bend, way))))
    along, out = scale(way, distance / 2), scale(aside, sqrt(half ** 2 - distance ** 2 / 4))
    return add(along, out), sub(along, out)


def solve(key):
    """Every bone's rotation, relative to its parent, for a pose."""
    lean, twist, nod = key["turn"]
    world = {"Hips": compose(about(Z, -lean * 0.8), about(Y, twist * 0.6)),
             "Chest": compose(about(Z, -lean), about(Y, twist)),
             "Head": compose(about(Z, -lean * 0.6 - nod), about(Y, 14 + twist * 0.35))}

    def place(bone):
        parent, offset = BONES[bone]
        return add(place(parent), rotate(world[parent], offset)) if parent else key["hips"]

    for side, z in SIDES.items():
        for limb, end, half, bend in [("Arm", "Hand", ARM, (-0.4, -1, 0.4 * z)), ("Leg", "Foot", LEG, (1, 0.4, 0.25 * z))]:
            upper, lower = side + "Upper" + limb, side + "Lower" + limb
            first, second = reach(place(upper), key[side + end], half, bend)
            world[upper] = shortest_turn(DOWN, first)
            world[lower] = world[side + end] = compose(shortest_turn(first, second), world[upper])
        world[side + "Foot"] = compose(about(Z, max(0, -lean - 25)), about(Y, 20 - 18 * z))
    return {bone: compose(inverse(world.get(parent, IDENTITY)), world[bone]) for bone, (parent, _) in BONES.items()}


def pose_at(keys, step):
    before, after = max(s for s in keys if s <= step), min(s for s in keys if s >= step)
    t = (step - before) / ((after - before) or 1)
    return {name: mix(value, keys[after][name], t * t * (3 - 2 * t)) for name, value in keys[before].items()}


def rest_places():
    return {bone: rest(bone) for bone in BONES}


def skeleton():
    model = Model()
    for bone, (parent, offset) in BONES.items():
        model.node(bone, parent, offset)
    return model


# Cloth, trim, skin, hair, and whether the hair is spiky.
COSTUMES = {"ember": ("#d8402c", "#ffd060", "#f2b88c", "#30201c", True),
            "frost": ("#3078d8", "#e8f4ff", "#d89c74", "#d8dce8", False)}


def save(folder):
    for name, costume in COSTUMES.items():
        model = skeleton()
        model.mesh("Body", dress(*costume), rest_places())
        model.save(folder / f"{name}.glb")

    model = skeleton()
    for name, keys in MOVES.items():
        poses = [pose_at(keys, step) for step in range(max(keys) + 1)]
        solved = [solve(key) for key in poses]
        tracks = {(bone, "rotation"): [turns[bone] for turns in solved] for bone in BONES}
        tracks["Hips", "translation"] = [key["hips"] for key in poses]
        model.clip(name, [step * STEP for step in range(len(poses))], tracks)
    model.save(folder / "moves.glb")

#!/usr/bin/env python3
"""The guard dog in the bedroom's north-west corner, between the bed and the west wall: its body of
primitives with its own colours, navigation agent, tuning, mouth trigger, chase sound, the chase-zone
volume and patrol centre, its materials and its animator controller (idle, sniff, walk, run and the
bite with its three events, all as position curves of its parts).

Run: python3 assets/tools/dog.py && python3 assets/tools/house.py
(writes scenes/parts/Level1.dog.json, anim/dog.controller and materials/dog_*.json)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

# The corner the dog keeps: x -10..-7.2 (the bed starts at -7.1), z 4.3..7.4 (the north wall).
# Away from the granny's bedside stop (-4.2, 5.2), the sky-ring rings and the mini-game starts.
ZONE_CENTRE = [-8.6, 1.0, 5.85]
ZONE_SIZE = [2.7, 2.0, 3.1]
PATROL_CENTRE = [-8.6, 0, 5.9]
PATROL_RANGE = [0.75, 0, 1.1]
DOG_START = [-8.6, 0, 6.6]

COLOURS = {
    "dog_fur": "#C89058",     # tan coat
    "dog_patch": "#6B4426",   # dark brown ears, tail and back patch
    "dog_muzzle": "#EAD9C0",  # pale snout and chest
    "dog_nose": "#1C1A1A",
    "dog_eye": "#2A2018",
    "dog_collar": "#C8302C",
    "dog_tag": "#E8C040",
}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def part(name, mesh, material, pos, scale, rot=None, children=None):
    obj = {"name": name, "transform": {"position": pos, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [{"asset": "materials/" + material}]}]}
    if rot:
        obj["transform"]["rotation"] = rot
    if children:
        obj["children"] = children
    return obj


def pivot(name, pos, children):
    return {"name": name, "transform": {"position": pos}, "children": children}


HEAD = [0, 0.62, 0.36]
MOUTH = [0, 0.42, 0.55]
TAIL = [0, 0.52, -0.34]
LEGS = {"LegFL": [-0.1, 0.0, 0.2], "LegFR": [0.1, 0.0, 0.2], "LegBL": [-0.1, 0.0, -0.2], "LegBR": [0.1, 0.0, -0.2]}


def leg(name, pos):
    # A pivot at the hip's foot point; the leg and its paw hang inside it.
    return pivot(name, pos, [
        part("Leg", "Cylinder", "dog_fur", [0, 0.16, 0], [0.08, 0.14, 0.08]),
        part("Paw", "Sphere", "dog_muzzle", [0, 0.03, 0.02], [0.09, 0.06, 0.11]),
    ])


def dog():
    head = pivot("Head", HEAD, [
        part("Skull", "Sphere", "dog_fur", [0, 0, 0], [0.24, 0.22, 0.24]),
        part("Snout", "Box", "dog_muzzle", [0, -0.04, 0.14], [0.12, 0.1, 0.16]),
        part("Nose", "Sphere", "dog_nose", [0, -0.005, 0.225], [0.06, 0.045, 0.05]),
        part("EyeL", "Sphere", "dog_eye", [-0.06, 0.04, 0.1], [0.04, 0.045, 0.03]),
        part("EyeR", "Sphere", "dog_eye", [0.06, 0.04, 0.1], [0.04, 0.045, 0.03]),
        part("EarL", "Box", "dog_patch", [-0.11, 0.06, -0.02], [0.04, 0.16, 0.1], rot=[0, 0, 20]),
        part("EarR", "Box", "dog_patch", [0.11, 0.06, -0.02], [0.04, 0.16, 0.1], rot=[0, 0, -20]),
    ])
    tail = pivot("Tail", TAIL, [part("Brush", "Box", "dog_patch", [0, 0.06, -0.09], [0.05, 0.05, 0.22], rot=[-35, 0, 0])])
    children = [
        part("Body", "Capsule", "dog_fur", [0, 0.42, 0], [0.3, 0.33, 0.3], rot=[90, 0, 0]),
        part("Patch", "Sphere", "dog_patch", [0, 0.52, -0.06], [0.24, 0.1, 0.34]),
        part("Chest", "Sphere", "dog_muzzle", [0, 0.44, 0.2], [0.22, 0.24, 0.16]),
        part("Collar", "Cylinder", "dog_collar", [0, 0.56, 0.27], [0.19, 0.025, 0.19], rot=[60, 0, 0]),
        part("Tag", "Sphere", "dog_tag", [0, 0.49, 0.36], [0.05, 0.05, 0.02]),
        head,
        tail,
    ] + [leg(n, p) for n, p in LEGS.items()] + [
        {"name": "Mouth", "layer": "Dog", "transform": {"position": MOUTH},
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.3}, {"type": "DogAttacker"}]},
        {"name": "ChaseSound", "components": [
            {"type": "AudioSource", "clip": {"asset": "clips/dog_chase"}, "loop": True, "playOnAwake": False, "volume": 0.6},
            {"type": "KvAudioSource", "audioSource": ref("Dog/ChaseSound", "AudioSource")}]},
    ]
    return {
        "name": "Dog", "layer": "Dog", "tag": "Dog",
        "transform": {"position": DOG_START, "rotation": [0, 180, 0]},
        "components": [
            # The agent halts 0.45 m short of its goal, inside the patrol's stop distance (0.6 m).
            {"type": "NavMeshAgent", "speed": 1.2, "acceleration": 10, "angularSpeed": 360, "stoppingDistance": 0.45},
            {"type": "Animator", "controller": {"asset": "anim/dog"}},
            {"type": "DogAi",
             "IdleStateData": {"totalAnimations": 2, "durationRange": [1.5, 3.5]},
             "PatrolStateData": {"moveSpeed": 1.2, "angularSpeed": 360, "center": ref("DogRoom/PatrolCentre"),
                                 "range": PATROL_RANGE, "stopDistance": 0.6, "patrolLoops": 3},
             # Squared distances: bites within about 0.9 m (the cat's body is half a metre up), chases
             # again beyond 1.5 m.
             "ChaseStateData": {"moveSpeed": 3.2, "angularSpeed": 720, "attackDistance": 1.0},
             "AttackStateData": {"lookAtSpeed": 8, "startChaseDistance": 2.25}},
            {"type": "DogAiGizmos", "ai": ref("Dog", "DogAi")},
            {"type": "DogStatesManager"},
            {"type": "DogStatesListener"},
            {"type": "DogAiAnimator"},
            {"type": "DogAiSounds", "chasingSource": ref("Dog/ChaseSound", "KvAudioSource")},
        ],
        "children": children,
    }


def room():
    return {"name": "DogRoom", "children": [
        {"name": "PatrolCentre", "transform": {"position": PATROL_CENTRE}},
        {"name": "ChaseZone", "layer": "Trigger", "transform": {"position": ZONE_CENTRE},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": ZONE_SIZE}, {"type": "DogChaseArea"},
                        # The arcade's targets may flee into this corner: no bites while a game runs.
                        {"type": "DogArcadeTruce"}]},
    ]}


# Animation: position curves of the dog's parts, relative to the dog's object.

def curve(path, keys):
    return {"path": path, "property": "localPosition", "keys": [{"time": t, "value": v} for t, v in keys]}


def add(a, b):
    return [round(x + y, 4) for x, y in zip(a, b)]


def wag(length, swing, beats):
    step = length / (2 * beats)
    keys = [(round(i * step, 4), add(TAIL, [swing if i % 2 else -swing, 0, 0])) for i in range(2 * beats + 1)]
    keys[-1] = (length, keys[0][1])
    return curve("Tail", keys)


def gait(length, lift, stride):
    # Diagonal pairs move together: front-left with back-right, then front-right with back-left.
    curves = []
    for name, base in LEGS.items():
        first = name in ("LegFL", "LegBR")
        a = add(base, [0, lift, stride]) if first else add(base, [0, 0, -stride])
        b = add(base, [0, 0, -stride]) if first else add(base, [0, lift, stride])
        curves.append(curve(name, [(0, a), (length / 2, b), (length, a)]))
    return curves


def clips():
    return [
        {"name": "Stand", "length": 2.0, "loop": True, "curves": [
            wag(2.0, 0.05, 2),
            curve("Head", [(0, HEAD), (1.0, add(HEAD, [0, 0.015, 0])), (2.0, HEAD)])]},
        {"name": "Sniff", "length": 2.4, "loop": True, "curves": [
            wag(2.4, 0.03, 1),
            curve("Head", [(0, HEAD), (0.6, add(HEAD, [0, -0.2, 0.06])), (1.2, add(HEAD, [0.04, -0.22, 0.06])),
                           (1.8, add(HEAD, [-0.04, -0.2, 0.06])), (2.4, HEAD)])]},
        {"name": "Walk", "length": 0.7, "loop": True, "curves": gait(0.7, 0.05, 0.05) + [
            wag(0.7, 0.04, 1),
            curve("Head", [(0, HEAD), (0.35, add(HEAD, [0, -0.02, 0])), (0.7, HEAD)])]},
        {"name": "Run", "length": 0.36, "loop": True, "curves": gait(0.36, 0.09, 0.09) + [
            wag(0.36, 0.07, 1),
            curve("Head", [(0, add(HEAD, [0, 0.02, 0.02])), (0.18, add(HEAD, [0, -0.03, 0.02])),
                           (0.36, add(HEAD, [0, 0.02, 0.02]))])]},
        # The bite: the head lunges, the mouth trigger with it; live between the start and end events.
        {"name": "Bite", "length": 0.6, "loop": True,
         "events": [{"time": 0.12, "method": "BiteStartAnimationEvent"},
                    {"time": 0.4, "method": "BiteEndAnimationEvent"},
                    {"time": 0.55, "method": "AttackEndAnimationEvent"}],
         "curves": [
             curve("Head", [(0, HEAD), (0.22, add(HEAD, [0, -0.1, 0.18])), (0.4, add(HEAD, [0, -0.06, 0.1])), (0.6, HEAD)]),
             curve("Mouth", [(0, MOUTH), (0.22, add(MOUTH, [0, -0.05, 0.22])), (0.4, add(MOUTH, [0, 0, 0.1])), (0.6, MOUTH)]),
             wag(0.6, 0.02, 1)]},
    ]


def cond(parameter, mode=None, threshold=None):
    c = {"parameter": parameter}
    if mode:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def controller():
    walking, running = cond("IsWalking"), cond("IsRunning")
    moving_out = [{"to": "Walk", "conditions": [walking], "duration": 0.15},
                  {"to": "Run", "conditions": [running], "duration": 0.1}]
    return {
        "type": "AnimatorController",
        "parameters": [
            {"name": "Idle", "type": "int", "default": 0},
            {"name": "IsWalking", "type": "bool", "default": False},
            {"name": "WalkSpeed", "type": "float", "default": 0},
            {"name": "TurnSpeed", "type": "float", "default": 0},
            {"name": "IsRunning", "type": "bool", "default": False},
            {"name": "IsAttacking", "type": "bool", "default": False},
        ],
        "clips": clips(),
        "layers": [{
            "name": "Base", "defaultState": "Stand",
            "anyState": [{"to": "Bite", "conditions": [cond("IsAttacking")], "duration": 0.05}],
            "states": [
                {"name": "Stand", "clip": "Stand", "transitions": moving_out + [
                    {"to": "Sniff", "conditions": [cond("Idle", "equals", 1)], "duration": 0.2}]},
                {"name": "Sniff", "clip": "Sniff", "transitions": moving_out + [
                    {"to": "Stand", "conditions": [cond("Idle", "notEqual", 1)], "duration": 0.2}]},
                {"name": "Walk", "clip": "Walk", "transitions": [
                    {"to": "Run", "conditions": [running], "duration": 0.1},
                    {"to": "Stand", "conditions": [cond("IsWalking", "ifNot")], "duration": 0.15}]},
                {"name": "Run", "clip": "Run", "transitions": [
                    {"to": "Stand", "conditions": [cond("IsRunning", "ifNot")], "duration": 0.15}]},
                {"name": "Bite", "clip": "Bite", "transitions": [
                    {"to": "Run", "conditions": [cond("IsAttacking", "ifNot"), running], "duration": 0.05},
                    {"to": "Stand", "conditions": [cond("IsAttacking", "ifNot")], "duration": 0.1}]},
            ]}],
    }


def write_json(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for name, colour in COLOURS.items():
        write_json(f"materials/{name}.json", {"type": "Material", "color": colour})
    write_json("anim/dog.controller", controller())
    write_json("scenes/parts/Level1.dog.json", {"objects": [room(), dog()]})


if __name__ == "__main__":
    main()

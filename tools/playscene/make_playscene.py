#!/usr/bin/env python3
"""Writes the play scene's templates and materials into Bundles/gameplay: the road segment,
every road item of the item table, the gold items, stones, gift, special item and pillow,
the cut effects, and the play root with its backgrounds and level-complete displays.
Run it after changing a shape or colour here; its output is checked in. An output folder
given as the argument is written instead, as the drift check does."""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "Bundles", "gameplay")


def rgb(h, a=1.0):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [a]


def write(name, data, ext=".json"):
    with open(os.path.join(OUT, name + ext), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def material(name, shader, colour, floats=None):
    m = {"shader": shader, "color": colour}
    if floats:
        m["floats"] = floats
    write(name, m, ".mat")


# Items: (template, shape, length, width, height, front, pieces, outer, inner)
ITEMS = [
    ("Apple", "Rounded", 0.7, 0.34, 0.34, 0, 6, "#D92B2B", "#FFF3D6"),
    ("Orange", "Rounded", 0.7, 0.35, 0.35, 0, 6, "#FF8A1C", "#FFC266"),
    ("Banana", "Tapered", 1.2, 0.17, 0.17, 0.12, 9, "#FFD93B", "#FFF6CF"),
    ("Watermelon", "Rounded", 1.1, 0.45, 0.42, 0, 9, "#2E9E3A", "#FF4D5E"),
    ("Pear", "Tapered", 0.8, 0.33, 0.33, 0.2, 6, "#B7D444", "#F7F3C8"),
    ("Kiwi", "Rounded", 0.6, 0.27, 0.27, 0, 5, "#8B5E34", "#7FD13B"),
    ("Lemon", "Rounded", 0.7, 0.27, 0.27, 0, 6, "#FFE83B", "#FFF7A8"),
    ("Peach", "Rounded", 0.7, 0.33, 0.33, 0, 6, "#FF9E80", "#FFD27A"),
    ("Pineapple", "Rounded", 1.1, 0.34, 0.34, 0, 9, "#C98A1E", "#FFE56B"),
    ("Carrot", "Tapered", 1.1, 0.2, 0.2, 0.06, 9, "#FF7A12", "#FFB14A"),
    ("Cucumber", "Rounded", 1.2, 0.18, 0.18, 0, 10, "#2F8F3A", "#D9F2B5"),
    ("Eggplant", "Tapered", 1.0, 0.3, 0.3, 0.17, 8, "#5B2A86", "#F2EBCF"),
    ("Tomato", "Rounded", 0.65, 0.33, 0.3, 0, 5, "#E8322B", "#FF8A7A"),
    ("Corn", "Rounded", 1.1, 0.2, 0.2, 0, 9, "#FFCF33", "#FFF0A0"),
    ("Pepper", "Tapered", 0.8, 0.28, 0.28, 0.18, 6, "#E22E2E", "#FFE3D6"),
    ("Onion", "Rounded", 0.65, 0.31, 0.31, 0, 5, "#C58AC9", "#F7EAF7"),
    ("Potato", "Rounded", 0.75, 0.29, 0.25, 0, 6, "#C9A064", "#FFF0C2"),
    ("Zucchini", "Rounded", 1.2, 0.19, 0.19, 0, 10, "#3D7D2A", "#E8F5C0"),
    ("PizzaMargherita", "Slab", 1.0, 0.45, 0.08, 0, 8, "#F2C14E", "#FFF0C8"),
    ("PizzaPepperoni", "Slab", 1.0, 0.45, 0.08, 0, 8, "#D9542B", "#FFE0A8"),
    ("PizzaMushroom", "Slab", 1.0, 0.45, 0.08, 0, 8, "#E3C48C", "#FFF2D6"),
    ("PizzaVeggie", "Slab", 1.0, 0.45, 0.08, 0, 8, "#8DC63F", "#FFEFC0"),
    ("PizzaHawaiian", "Slab", 1.0, 0.45, 0.08, 0, 8, "#FFD95A", "#FFF4D0"),
    ("PizzaFourCheese", "Slab", 1.0, 0.45, 0.08, 0, 8, "#FFE27A", "#FFF8DD"),
    ("PizzaSalami", "Slab", 1.0, 0.45, 0.08, 0, 8, "#C7372F", "#FFE2B8"),
    ("PizzaOlive", "Slab", 1.0, 0.45, 0.08, 0, 8, "#6B7F2A", "#FFEBC2"),
    ("PizzaBbq", "Slab", 1.0, 0.45, 0.08, 0, 8, "#8E3B1F", "#F7D9A8"),
    ("CakeRoll", "Bar", 1.1, 0.26, 0.26, 0, 9, "#F7A8C8", "#FFF5E8"),
    ("CocoaBar", "Bar", 1.0, 0.3, 0.1, 0, 8, "#5A3218", "#8A5530"),
    ("Cupcake", "Tapered", 0.6, 0.26, 0.3, 0.32, 5, "#F78FB3", "#FFE9C4"),
    ("Donut", "Rounded", 0.7, 0.36, 0.18, 0, 6, "#F4A259", "#FFE2B0"),
    ("Macaron", "Rounded", 0.5, 0.28, 0.18, 0, 5, "#9ED8DB", "#FFF6E0"),
    ("Pudding", "Tapered", 0.6, 0.3, 0.3, 0.22, 5, "#F9C74F", "#FFE9A8"),
    ("Candy", "Bar", 0.9, 0.2, 0.2, 0, 7, "#FF5C8A", "#FFFFFF"),
    ("IceCream", "Tapered", 0.8, 0.18, 0.18, 0.3, 6, "#FFE0EA", "#FFF8F0"),
    ("Waffle", "Bar", 1.0, 0.34, 0.1, 0, 8, "#D8A046", "#FFE7A8"),
]
KIND_BY_INDEX = ["FRUIT"] * 9 + ["Vegetable"] * 9 + ["Pizza"] * 9 + ["Sweet"] * 9
# One item of each kind is special: its cut turns the rest of the level's row into special items.
SPECIAL_ITEMS = {"Pineapple", "Corn", "PizzaHawaiian", "Pudding"}

GOLD = [
    ("Chocolate1", "Bar", 0.9, 0.28, 0.1, "#5A3218", "#7B4A2A"),
    ("Chocolate2", "Bar", 1.0, 0.3, 0.12, "#4A2812", "#6E3F22"),
    ("Chocolate3", "Bar", 1.1, 0.32, 0.12, "#3A1E0C", "#603519"),
    ("Shousi1", "Bar", 1.0, 0.24, 0.24, "#1F2E1F", "#FFFFFF"),
    ("Shousi2", "Bar", 1.0, 0.26, 0.2, "#FF8C5A", "#FFFFFF"),
    ("Shousi3", "Bar", 1.1, 0.26, 0.22, "#2B3A2B", "#FFF4E0"),
]


def item_template(name, tag, kind, shape, length, width, height, front, pieces, outer, inner, children=None, extra=None):
    comps = [
        {"type": "Fruit", "fields": {"m_FruitLen": length, "types": kind}},
        {"type": "FruitItemRootObj"},
        {"type": "ItemModel", "fields": {"m_Shape": shape, "m_Length": length, "m_Width": width, "m_Height": height,
                                         "m_Front": front, "m_Pieces": pieces, "m_Outer": rgb(outer), "m_Inner": rgb(inner),
                                         "m_Material": "ItemMat"}},
        {"type": "BoxCollider"},
    ]
    if extra:
        comps += extra
    t = {"name": name, "tag": tag, "components": comps}
    if children:
        t["children"] = children
    return t


def mesh_object(name, kind, size, colour, material_name, position=(0, 0, 0), active=True, euler=None, extra=None, colour2=None, seed=1):
    fields = {"m_Kind": kind, "m_Size": list(size), "m_Colour": rgb(colour) if isinstance(colour, str) else colour, "m_Seed": seed}
    if colour2:
        fields["m_Colour2"] = rgb(colour2)
    transform = {"localPosition": list(position)}
    if euler:
        transform["localEulerAngles"] = list(euler)
    comps = [{"type": "Transform", "fields": transform},
             {"type": "ProceduralMesh", "fields": fields},
             {"type": "MeshRenderer", "fields": {"sharedMaterials": [material_name]}}]
    if extra:
        comps += extra
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    return o


def effect(name, colour, count=18, lifetime=0.6, speed=3.0, size=0.12, gravity=1.0, shape="Sphere", loop=False,
           duration=0.3, rate=0, material_name="EffectMat", additive=False, pooled=True):
    main = {"duration": duration, "loop": loop, "startLifetime": [lifetime * 0.7, lifetime], "startSpeed": [speed * 0.5, speed],
            "startSize": [size * 0.6, size], "startColor": colour, "gravityModifier": gravity, "simulationSpace": "World",
            "playOnAwake": True, "maxParticles": 200}
    emission = {"enabled": True, "rateOverTime": rate, "bursts": [{"time": 0, "count": count}] if count else []}
    return {"name": name, "components": [
        {"type": "ParticleSystem", "fields": {"main": main, "emission": emission,
                                              "shape": {"enabled": True, "shapeType": shape, "radius": 0.15},
                                              "overLifetime": {"enabled": True, "sizeStart": 1, "sizeEnd": 0.2}}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": ["EffectAddMat" if additive else material_name]}}]
        + ([{"type": "ParticleCtrller"}] if pooled else [])}


# Weapons: four kinds of nine; within a kind the blade shape changes and its colour shifts.
# (blade length, width, tip share, curve, serrations, handle length, guard width)
BLADES = [
    ("chef", 1.25, 0.26, 0.45, 0.0, 0, 0.42, 0.0),
    ("cleaver", 1.0, 0.42, 0.08, 0.0, 0, 0.40, 0.0),
    ("santoku", 1.1, 0.28, 0.3, -0.04, 0, 0.40, 0.0),
    ("machete", 1.45, 0.24, 0.3, 0.08, 0, 0.46, 0.12),
    ("dagger", 0.85, 0.16, 0.6, 0.0, 0, 0.36, 0.24),
    ("sabre", 1.5, 0.17, 0.25, 0.22, 0, 0.44, 0.22),
    ("bread", 1.3, 0.2, 0.1, 0.0, 14, 0.42, 0.0),
    ("fillet", 1.3, 0.13, 0.5, 0.05, 0, 0.40, 0.0),
    ("katana", 1.65, 0.14, 0.2, 0.16, 0, 0.55, 0.16),
]
# Per kind: blade colours shifting across the nine, edge, handle, guard, serration step.
KINDS = [
    (["#C9CED4", "#B9C0C8", "#D5D9DE"], "#F2F5F8", ["#8B5A2B", "#6E4522", "#A0693A"], "#9A9A9A", 0),
    (["#6B7A3A", "#7D8B45", "#5C6B30"], "#C8B560", ["#3F4A23", "#4A3A22", "#2F3A1C"], "#B5952F", 10),
    (["#7B3FC4", "#5A2D9E", "#8E4FE0"], "#5FF2FF", ["#2A1A45", "#1E2E4A", "#3A1F5C"], "#3ADCE8", 0),
    (["#E8B93A", "#F2C84B", "#D9A62E"], "#FFF1B0", ["#8E1B24", "#A3222D", "#6E141B"], "#F2C84B", 0),
]


def knife_clip_bloom_up():
    return {"name": "KnifeBloomUp", "length": 0.7, "loop": False, "curves": [
        {"path": "", "property": "localEulerAngles.z", "keys": [[0, 0], [0.12, -35], [0.7, -70]]},
        {"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.12, 0.5], [0.7, 0.8]]},
        {"path": "", "property": "localPosition.x", "keys": [[0, 0], [0.7, -0.3]]}]}


def knife_clip_receive():
    return {"name": "KnifeReceive", "length": 1.0, "loop": False, "curves": [
        {"path": "", "property": "localEulerAngles.z", "keys": [[0, 0], [0.35, 52], [0.6, 46], [1.0, 50]]},
        {"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.35, 0.06], [1.0, 0.04]]}]}


def knife_shape(index):
    kind = KINDS[index // 9]
    shape = BLADES[index % 9]
    blade = kind[0][index % 3]
    handle = kind[2][(index // 3) % 3]
    fields = {"m_BladeLength": shape[1], "m_BladeWidth": shape[2], "m_Thickness": 0.035, "m_Tip": shape[3],
              "m_Curve": shape[4], "m_Serrations": shape[5] or kind[4], "m_HandleLength": shape[6], "m_HandleRadius": 0.055,
              "m_GuardWidth": shape[7] if index // 9 < 3 else max(shape[7], 0.26),
              "m_Blade": rgb(blade), "m_Edge": rgb(kind[1]), "m_Handle": rgb(handle), "m_Guard": rgb(kind[3])}
    return fields, blade


# The blade runs from the knife's pivot along -x, its edge down, so the arm's pose holds it
# raised over the road and a stroke brings it down across the knife line.
BLADE_POSE = [0, 180, -90]


def knife_template(index):
    fields, blade = knife_shape(index)
    flash = mesh_object("Flash", "Ellipsoid", (0.9, 0.5, 0.12), rgb("#FFF6B0", 1), "GlowMat", (-0.55, 0, 0), active=False)
    holder = {"name": "Blade", "components": [{"type": "Transform", "fields": {"localEulerAngles": BLADE_POSE}},
                                              {"type": "KnifeModel", "fields": fields}],
              "children": [{"name": "dao", "components": [{"type": "Transform"}, {"type": "MeshRenderer", "fields": {"sharedMaterials": ["KnifeMat"]}}]},
                           {"name": "Handle", "layer": 2, "components": [
                               {"type": "Transform"}, {"type": "MeshRenderer", "fields": {"sharedMaterials": ["KnifeMat"]}},
                               {"type": "CapsuleCollider", "fields": {"radius": 0.06, "height": fields["m_HandleLength"],
                                                                      "center": [fields["m_BladeWidth"] * 0.3, -fields["m_HandleLength"] / 2, 0]}}]}]}
    model = {"name": "Model", "components": [{"type": "Transform"},
                                             {"type": "Animation", "fields": {"clips": [knife_clip_bloom_up(), knife_clip_receive()],
                                                                              "clip": "KnifeBloomUp", "playAutomatically": False}},
                                             {"type": "AnimationTest"}],
             "children": [flash, holder]}
    return {"name": "Knife%d" % index, "components": [{"type": "Transform"}], "children": [model]}


def knife_fracture(index):
    fields, blade = knife_shape(index)
    length, width = fields["m_BladeLength"], fields["m_BladeWidth"]
    shards = []
    for k in range(3):
        shards.append(mesh_object("Shard%d" % k, "Box", (width * (0.95 - 0.15 * k), length / 3.3, 0.035), blade, "KnifeMat",
                                  (width * 0.5 + 0.03 * k, length * (k + 0.5) / 3 + 0.04 * k, 0), euler=(0, 0, (-1) ** k * 9 * (k + 1))))
    return {"name": "KnifeFrac%d" % index, "components": [{"type": "Transform", "fields": {"localScale": [1.5, 1.5, 1.5]}}],
            "children": [{"name": "Shards", "components": [{"type": "Transform", "fields": {"localEulerAngles": BLADE_POSE}}],
                          "children": shards}]}


def write_knives():
    material("KnifeMat", "Lit", [1, 1, 1, 1], {"_Glossiness": 0.85})
    for index in range(36):
        write("Knife%d" % index, knife_template(index))
        write("KnifeFrac%d" % index, knife_fracture(index))


def main():
    os.makedirs(OUT, exist_ok=True)
    material("ItemMat", "Lit", [1, 1, 1, 1], {"_Glossiness": 0.4})
    material("RoadMat0", "Lit", rgb("#FFFFFF"))
    material("RoadMat1", "Lit", rgb("#FFE2B8"))
    material("SceneryMat", "Lit", [1, 1, 1, 1])
    material("GlowMat", "Unlit/Transparent", rgb("#FFD24A", 0.45))
    material("EffectMat", "Particles/Alpha Blended", [1, 1, 1, 1])
    material("EffectAddMat", "Particles/Additive", [1, 1, 1, 1])
    for (name, _s, _l, _w, _h, _f, _p, outer, _i) in ITEMS:
        material(name + "Mat", "Lit", rgb(outer))
    material("shousiMat", "Lit", rgb("#FFFFFF"))
    for i, colour in enumerate(["#FF8A1C", "#E8322B", "#7FD13B", "#FFD93B", "#F78FB3"]):
        material("JuicerMat%d" % i, "Lit", rgb(colour, 1))
    for (name, shape, length, width, height, front, _p, outer, inner) in ITEMS:
        write(name + "Mesh", {"shape": shape, "length": length, "width": width, "height": height, "front": front,
                              "outer": [1, 1, 1, 1], "inner": rgb(inner)}, ".mesh")
    for (name, shape, length, width, height, outer, inner) in GOLD:
        write(name + "Mesh", {"shape": shape, "length": length, "width": width, "height": height,
                              "outer": [1, 1, 1, 1], "inner": rgb(inner)}, ".mesh")

    write("Road", {"name": "Road", "layer": 2, "components": [
        {"type": "ProceduralMesh", "fields": {"m_Kind": "Road", "m_Size": [2.6, 0, 22], "m_RailWidth": 0.16, "m_RailHeight": 0.14,
                                              "m_Colour": rgb("#8C8F99"), "m_Colour2": rgb("#F3F3F3")}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": ["RoadMat0"]}}],
        "children": [mesh_object("Stripe" + str(i), "Box", (0.12, 0.01, 1.2), "#FFFFFF", "SceneryMat", (0, 0.006, 11 - 2.75 * i - 1.4))
                     for i in range(8)]})

    for index, (name, shape, length, width, height, front, pieces, outer, inner) in enumerate(ITEMS):
        tag = "Special" if name in SPECIAL_ITEMS else "Fruit"
        write(name, item_template(name, tag, KIND_BY_INDEX[index], shape, length, width, height, front, pieces, outer, inner))
    for (name, shape, length, width, height, outer, inner) in GOLD:
        write(name, item_template(name, "Fruit", "GOLD", shape, length, width, height, 0, 7, outer, inner))

    # Grey rocks in a red haze: nothing gold or warm, so no stone reads as a prize on any fog.
    material("StoneGlowMat", "Unlit/Transparent", rgb("#E8322B", 0.32))
    for i, (colour, size) in enumerate([("#8E9096", 0.62), ("#767A82", 0.66), ("#5E6470", 0.7)]):
        name = "Stone" + str(i)
        write(name, {"name": name, "tag": "Stone", "components": [
            {"type": "Fruit", "fields": {"m_FruitLen": size, "types": "STONE"}},
            {"type": "FruitItemRootObj"},
            {"type": "ProceduralMesh", "fields": {"m_Kind": "Rock", "m_Size": [size, size, size], "m_Seed": 11 + i, "m_Colour": rgb(colour)}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": ["ItemMat"]}},
            {"type": "BoxCollider", "fields": {"size": [size, size, size]}}],
            "children": [mesh_object("Glow", "Ellipsoid", (size * 1.3, size * 1.05, size * 1.3), [1, 1, 1, 1], "StoneGlowMat"),
                         dict(effect("GameObject", [rgb("#C9C9C9"), rgb("#7A7A7A")], count=24, speed=4, pooled=False), active=False)]})

    write("Special", item_template("Special", "Special", "SPECIAL", "Rounded", 0.8, 0.36, 0.3, 0, 6, "#FFB3D9", "#FFF0F8",
                                   children=[mesh_object("Shield_B", "Ellipsoid", (1.0, 0.9, 1.1), rgb("#9BE7FF", 1), "GlowMat", active=False)]))
    write("Gift", {"name": "Gift", "tag": "Gift", "components": [
        {"type": "Fruit", "fields": {"m_FruitLen": 0.8, "types": "Gift"}},
        {"type": "FruitItemRootObj"},
        {"type": "ProceduralMesh", "fields": {"m_Kind": "Box", "m_Size": [0.7, 0.6, 0.7], "m_Colour": rgb("#E63946")}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": ["ItemMat"]}},
        {"type": "BoxCollider", "fields": {"size": [0.7, 0.6, 0.7], "isTrigger": True}}],
        "children": [mesh_object("RibbonX", "Box", (0.74, 0.62, 0.14), "#FFD23F", "ItemMat"),
                     mesh_object("RibbonZ", "Box", (0.14, 0.62, 0.74), "#FFD23F", "ItemMat"),
                     dict(effect("Emitted_PF_02", [rgb("#FFD23F"), rgb("#E63946")], count=30, speed=4, pooled=False), active=False)]})
    write("Pillow", item_template("Pillow", "Pillow", "PILLOW", "Bar", 1.4, 0.9, 0.3, 0, 4, "#FAFAFF", "#EDEFFF"))

    juice = {"Juice_01": "#E8322B", "Juice_02": "#FF8A1C", "Juice_03": "#FFE66B", "Juice_04": "#FF4D5E", "Juice_05": "#D8E86B",
             "Juice_06": "#7FD13B", "Juice_07": "#FFF06B", "Juice_08": "#FF9ED2"}
    for name, colour in juice.items():
        write(name, effect(name, [rgb(colour), rgb(colour, 0.6)], count=22, speed=3.5, size=0.14))
    sparging = {"Sparging_01": "#FFB36B", "Sparging_02": "#A8E06B", "Sparging_03": "#FFD27A", "Sparging_04": "#FFB3D9"}
    for name, colour in sparging.items():
        write(name, effect(name, [rgb(colour, 0.9), rgb(colour, 0.5)], count=14, speed=1.5, size=0.2, gravity=0.3, shape="Hemisphere"))
    for i in range(1, 9):
        name = "Clastic_0" + str(i)
        write(name, effect(name, [rgb("#FFF3D6"), rgb("#C98A1E")], count=10, speed=2.5, size=0.09, gravity=1.5))
    write("Eff_Click", effect("Eff_Click", [rgb("#FFFFFF"), rgb("#FFD23F")], count=12, speed=2, size=0.1, gravity=0, additive=True))
    write("TremblingPre", effect("TremblingPre", [rgb("#FFFFFF", 0.6), rgb("#AAAAAA", 0.3)], count=8, speed=1, gravity=0))
    write("Bloom", effect("Bloom", [rgb("#FFF3B0"), rgb("#FF9F1C")], count=40, speed=5, size=0.16, gravity=0.5, additive=True))
    write("BloomEffect", effect("BloomEffect", [rgb("#FFFFFF"), rgb("#FFD23F")], count=30, speed=4, gravity=0, additive=True))
    write("GlassCrackPre", effect("GlassCrackPre", [rgb("#DDEEFF", 0.9), rgb("#99BBDD", 0.6)], count=26, speed=2, size=0.2, gravity=0))
    write("Cai", effect("Cai", [rgb("#FFFFFF"), rgb("#9BE7FF")], count=0, rate=16, loop=True, duration=1, lifetime=0.8, speed=0.8,
                        size=0.16, gravity=-0.2, additive=True))
    write("SpeedLine_01", effect("SpeedLine_01", [rgb("#FFFFFF", 0.8), rgb("#FFFFFF", 0.3)], count=0, rate=40, loop=True, duration=1,
                                 lifetime=0.5, speed=12, size=0.05, gravity=0, shape="Cone", additive=True))
    write("GoldlightGolw", effect("GoldlightGolw", [rgb("#FFE27A"), rgb("#FFB000")], count=0, rate=30, loop=True, duration=0.8,
                                  lifetime=0.4, speed=0.6, size=0.18, gravity=0, additive=True))

    write_knives()
    write_play_root()


def scenery(name, seed, trunk, crown, ground):
    children = []
    for side in (-1, 1):
        children.append(mesh_object("Ground" + str(side), "Box", (7, 0.1, 24), ground, "SceneryMat", (side * 5.0, -0.08, 0)))
        for k in range(4):
            z = 9 - k * 6 + (seed % 3)
            x = side * (2.4 + ((seed + k) % 3) * 0.9)
            children.append(mesh_object("Trunk%d%d" % (side, k), "Cylinder", (0.22, 1.0, 0.22), trunk, "SceneryMat", (x, 0.45, z)))
            children.append(mesh_object("Crown%d%d" % (side, k), "Ellipsoid", (1.2, 1.3, 1.2), crown, "SceneryMat", (x, 1.4, z)))
    return {"name": name, "active": False, "components": [{"type": "Transform", "fields": {"localPosition": [0, 0, 0]}}],
            "children": children}


# Display items at a little over half the road's size, so that four of them fit in a
# container that fits on the counter.
SHOWN_SCALE = 0.6


def shown_item(name, position, mesh="AppleMesh", material_name="AppleMat", falls=False, euler=None):
    """A display item; one that falls drops from its start point into its container once the
    display gives it its collider, and comes to rest inside it."""
    body = [{"type": "Rigidbody", "fields": {"mass": 0.3, "drag": 1, "angularDrag": 4}}] if falls else []
    transform = {"localPosition": list(position), "localScale": [SHOWN_SCALE] * 3}
    if euler:
        transform["localEulerAngles"] = list(euler)
    return {"name": name, "active": False, "components": [
        {"type": "Transform", "fields": transform},
        {"type": "MeshFilter", "fields": {"sharedMesh": mesh}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [material_name]}}] + body}


def open_box(size, colour, thickness=0.12):
    """A box without a top: a floor and four sides, each solid, so what falls in rests inside
    and shows over the rim."""
    w, h, d = size
    t = thickness
    parts = [("Floor", (w, t, d), (0, t / 2, 0)),
             ("SideLeft", (t, h, d), (t / 2 - w / 2, h / 2, 0)), ("SideRight", (t, h, d), (w / 2 - t / 2, h / 2, 0)),
             ("SideBack", (w, h, t), (0, h / 2, t / 2 - d / 2)), ("SideFront", (w, h, t), (0, h / 2, d / 2 - t / 2))]
    # The floor's collider reaches down into the counter, so that nothing dropped on it
    # passes through in one step.
    return [mesh_object(name, "Box", box, colour, "SceneryMat", tuple(round(v, 4) for v in at),
                        extra=[{"type": "BoxCollider", "fields": {"size": [round(v, 4) for v in box]} if name != "Floor" else
                                {"size": [w, t + 0.3, d], "center": [0, -0.15, 0]}}])
            for name, box, at in parts]


def drop_points(count, y, step, apart=0.0):
    """Start points over a container's opening, one above the other with a small sway (in two
    columns `apart` from each other when it is wide), so that the items drop in one after
    another and settle inside it."""
    sway = [(0.06, 0.04), (-0.06, -0.04), (0.04, -0.06), (-0.04, 0.06)]
    return [{"name": "Start%d" % i, "components": [{"type": "Transform", "fields": {
        "localPosition": [round(sway[i % 4][0] + (i % 2 - 0.5) * apart, 4), round(y + i * step, 4), sway[i % 4][1]]}}]}
            for i in range(count)]


def walls(size, thickness=0.08, filled=0.7):
    """Invisible walls just inside a round container's side, eight of them, and a floor part
    of the way up, so that what falls in stays inside and its top shows over the rim."""
    w, h, d = size
    apothem = w / 2 - thickness / 2
    side = 2 * (apothem + thickness / 2) * math.tan(math.pi / 8) + thickness
    out = [{"name": "Floor", "components": [{"type": "Transform", "fields": {"localPosition": [0, round(h * filled / 2, 4), 0]}},
                                            {"type": "BoxCollider", "fields": {"size": [w, round(h * filled, 4), d]}}]}]
    for k in range(8):
        a = k * math.pi / 4
        out.append({"name": "Wall%d" % k, "components": [
            {"type": "Transform", "fields": {"localPosition": [round(apothem * math.sin(a), 4), h / 2, round(apothem * math.cos(a), 4)],
                                             "localEulerAngles": [0, k * 45, 0]}},
            {"type": "BoxCollider", "fields": {"size": [round(side, 4), h, thickness]}}]})
    return {"name": "Walls", "components": [{"type": "Transform"}], "children": out}


def juicer_display(name, body, colour, meshes, path, extra_children=(), item_euler=None):
    """A display that the Juicer behaviour fills: an open body, what makes it read as a
    juicer, a bottle or a box, four items that drop into it and their start points above it."""
    kind, size = body
    items = [shown_item("Item%d" % i, (0, 0, 0), meshes[0], "AppleMat", falls=True, euler=item_euler) for i in range(4)]
    fields = {"m_Item": ["%s/Items/Item%d" % (path, i) for i in range(4)],
              "m_Transform": ["%s/Starts/Start%d:Transform" % (path, i) for i in range(4)],
              "m_Mesh": meshes, "m_JuicerMat": ["JuicerMat%d" % i for i in range(5)],
              "m_JuicerMesh": path + "/Body:MeshRenderer"}
    if kind == "Box":
        shell = [dict(part, name="Body" if part["name"] == "SideFront" else part["name"]) for part in open_box(size, colour)]
    else:
        shell = [mesh_object("Body", kind, size, colour, "SceneryMat", (0, size[1] / 2, 0)), walls(size)]
    return {"name": name, "active": False, "components": [{"type": "Transform", "fields": {"localPosition": [0, 0, 0]}},
                                                          {"type": "Juicer", "fields": fields}],
            "children": shell + container_parts(name, size) + [
                         {"name": "Items", "components": [{"type": "Transform"}], "children": items},
                         {"name": "Starts", "components": [{"type": "Transform"}],
                          "children": drop_points(4, size[1] + 0.4, 0.4, 0.58 if kind == "Box" else 0)}]
                        + list(extra_children)}


def container_parts(name, size):
    """The parts that make a display's body read as what it is: the juicer's motor base, spout,
    handle and open top; the bottle's label, open neck and the cap beside it; the snack box's
    open lid and stripe."""
    w, h, d = size
    dark = "#37474F"
    opening = "#4E342E"
    if name == "Juicer":
        return [mesh_object("Base", "Cylinder", (w * 1.15, 0.35, d * 1.15), dark, "SceneryMat", (0, -0.02, 0)),
                mesh_object("Button", "Cylinder", (0.22, 0.08, 0.22), "#E53935", "SceneryMat", (0, 0.12, d * 0.58), euler=(90, 0, 0)),
                mesh_object("Rim", "Cylinder", (w * 1.06, 0.06, d * 1.06), "#ECEFF1", "SceneryMat", (0, h, 0)),
                mesh_object("Opening", "Cylinder", (w * 0.88, 0.02, d * 0.88), opening, "SceneryMat", (0, h + 0.035, 0)),
                mesh_object("Handle", "Box", (0.14, h * 0.7, 0.22), dark, "SceneryMat", (w * 0.62, h * 0.55, 0)),
                mesh_object("Spout", "Box", (0.3, 0.08, 0.16), "#ECEFF1", "SceneryMat", (-w * 0.6, h - 0.06, 0))]
    if name == "The seasoning bottle":
        return [mesh_object("Cap", "Cylinder", (w * 0.55, 0.3, d * 0.55), "#E53935", "SceneryMat", (w * 0.95, 0.15, d * 0.2)),
                mesh_object("Opening", "Cylinder", (w * 0.88, 0.02, d * 0.88), opening, "SceneryMat", (0, h + 0.01, 0)),
                mesh_object("Label", "Cylinder", (w * 1.04, h * 0.3, d * 1.04), "#FFF7EC", "SceneryMat", (0, h * 0.45, 0))]
    return [mesh_object("Lid", "Box", (w, 0.06, d * 0.9), "#E08E2B", "SceneryMat", (0, h + d * 0.36, -d * 0.62), euler=(-70, 0, 0)),
            mesh_object("Stripe", "Box", (w * 1.02, h * 0.25, 0.02), "#E53935", "SceneryMat", (0, h * 0.5, d / 2 + 0.01))]


def gift_box_display(path):
    sweets = ["%sMesh" % n for (n, *_r) in ITEMS[27:36]]
    # Gold items and chocolates lie where they are put, side by side on the box's floor;
    # sweets drop from just above it.
    def row(y):
        return [{"name": "Start%d" % i, "components": [{"type": "Transform", "fields": {"localPosition": [i * 0.3 - 0.45, y, 0]}}]}
                for i in range(4)]
    # The plate lies turned as its sweets expect: they drop along its own z, onto it.
    plate_turn = [{"type": "Transform", "fields": {"localPosition": [1.6, 0, 0.4], "localEulerAngles": [-90, 0, 0]}}]
    slots = [{"name": "Slot%d" % i, "components": [{"type": "Transform", "fields": {
        "localPosition": [i * 0.3 - 0.3, 0, 0.11], "localEulerAngles": [90, 0, 0], "localScale": [0.35] * 3}}]} for i in range(3)]
    children = open_box((1.4, 0.5, 1.4), "#E63946") + [
                mesh_object("Ribbon", "Box", (0.2, 0.52, 1.44), "#FFD23F", "SceneryMat", (0, 0.26, 0)),
                mesh_object("Lid", "Box", (1.46, 0.08, 1.46), "#E63946", "SceneryMat", (0, 0.75, -0.95), euler=(-75, 0, 0)),
                {"name": "Gold", "components": [{"type": "Transform"}],
                 "children": [shown_item("Gold%d" % i, (0, 0, 0), "Shousi1Mesh", "shousiMat") for i in range(4)]},
                {"name": "Chocolates", "components": [{"type": "Transform"}],
                 "children": [shown_item("Chocolate%d" % i, (0, 0, 0), "Chocolate1Mesh", "CocoaBarMat") for i in range(4)]},
                {"name": "Sweets", "components": [{"type": "Transform"}],
                 "children": [shown_item("Sweet%d" % i, (0, 0, 0), sweets[0], "CakeRollMat", falls=True) for i in range(4)]},
                {"name": "Starts", "components": [{"type": "Transform"}], "children": row(0.34)},
                {"name": "ChocolateStarts", "components": [{"type": "Transform"}], "children": row(0.16)},
                {"name": "Plate", "components": plate_turn + [
                    {"type": "DessertPlate", "fields": {"m_Item": ["%s/Plate/Slot%d:Transform" % (path, i) for i in range(3)]}}],
                 "children": [mesh_object("Dish", "Cylinder", (1.0, 0.06, 1.0), "#FFF7EC", "SceneryMat", (0, 0, 0.03), euler=(90, 0, 0))]
                             + slots}]
    fields = {"m_Item": ["%s/Gold/Gold%d" % (path, i) for i in range(4)],
              "m_ChocolateItem": ["%s/Chocolates/Chocolate%d" % (path, i) for i in range(4)],
              "m_SweetItem": ["%s/Sweets/Sweet%d" % (path, i) for i in range(4)],
              "m_Transform": ["%s/Starts/Start%d:Transform" % (path, i) for i in range(4)],
              "m_ChocolateTransform": ["%s/ChocolateStarts/Start%d:Transform" % (path, i) for i in range(4)],
              "m_Mesh": ["Shousi1Mesh", "Shousi2Mesh"], "m_SweetMesh": sweets}
    return {"name": "Gift box", "active": False, "components": [{"type": "Transform"}, {"type": "GiftBox", "fields": fields}],
            "children": children}


def carton(path):
    pizzas = ["%sMesh" % n for (n, *_r) in ITEMS[18:27]]
    return {"name": "Carton", "components": [{"type": "Transform", "fields": {"localPosition": [1.7, 0, 0]}},
                                             {"type": "Carton", "fields": {
                                                 "m_Item": ["%s/Carton/Items/Item%d" % (path, i) for i in range(2)],
                                                 "m_Transform": ["%s/Carton/Starts/Start%d:Transform" % (path, i) for i in range(2)],
                                                 "m_Mesh": pizzas}}],
            # The carton turns each pizza by -90 degrees about x as it drops; its items' holder
            # turns them back, so they drop lying flat.
            "children": open_box((1.1, 0.3, 1.1), "#C98A4E") + [
                         {"name": "Items", "components": [{"type": "Transform", "fields": {"localEulerAngles": [90, 0, 0]}}],
                          "children": [shown_item("Item%d" % i, (0, 0, 0), pizzas[0], "PizzaMargheritaMat", falls=True) for i in range(2)]},
                         {"name": "Starts", "components": [{"type": "Transform"}], "children": drop_points(2, 0.45, 0.25)}]}


def kitchen():
    """The room of the level-complete display: a tiled wall behind the counter and a cupboard
    row, so the camera's pan from the road arrives in a kitchen rather than over bare ground."""
    tiles = [mesh_object("Tile%d" % i, "Box", (1.9, 0.06, 0.02), "#E9D8BF", "SceneryMat", (0, 0.4 + i * 0.6, -1.47))
             for i in range(5)]
    return [mesh_object("Wall", "Box", (12, 4, 0.2), "#FFF1DE", "SceneryMat", (0, 1.6, -1.6)),
            {"name": "Tiles", "components": [{"type": "Transform", "fields": {"localScale": [6, 1, 1]}}], "children": tiles},
            mesh_object("Cupboards", "Box", (12, 0.9, 0.7), "#B5835A", "SceneryMat", (0, 3.1, -1.2)),
            mesh_object("Floor", "Box", (12, 0.1, 6), "#C9B79C", "SceneryMat", (0, -1.2, 1.5)),
            mesh_object("Cabinet", "Box", (5, 1.1, 2.4), "#9C6B43", "SceneryMat", (0, -0.85, 0))]


def backdrops():
    """The fixed backdrops beside the far road, one look per level colour."""
    looks = [("Ellipsoid", "#C7A6F2", "#F2D6FF"), ("Cylinder", "#7FCBEA", "#D6F3FF"), ("Ellipsoid", "#F29A9A", "#FFD6D6"),
             ("Capsule", "#7CCFA0", "#D6FFE6"), ("Cylinder", "#F2B45A", "#FFE6B8")]
    out = []
    for i, (kind, main, light) in enumerate(looks):
        children = []
        for side in (-1, 1):
            for k in range(3):
                size = 2.2 + ((i + k) % 3) * 0.7
                children.append(mesh_object("Hill%d%d" % (side, k), kind, (size, size * 1.2, size), main if k % 2 == 0 else light, "SceneryMat",
                                            (side * (3.6 + k * 1.3), size * 0.35, -4 - k * 2.5), seed=i * 7 + k))
        out.append({"name": "Backdrop%d" % i, "active": False, "components": [{"type": "Transform"}], "children": children})
    return out


def write_play_root():
    backgrounds = [scenery("Background%d" % i, i, "#8B5A2B", crown, ground) for i, (crown, ground) in enumerate(
        [("#5DBB63", "#9ED36A"), ("#F4A3C0", "#B7E08A"), ("#FFB347", "#C8E27A"), ("#7CC6FE", "#A5D98C"), ("#5A4FCF", "#2B3A67")])]
    root = {"name": "GamePlayRoot",
            "components": [{"type": "GameplayRoot", "fields": {"m_IsGame": True}}],
            "children": [
                {"name": "SimulationMgr", "components": [{"type": "Transform", "fields": {"localPosition": [0.8, 0, 0]}},
                                                         {"type": "SimulationMgr"}],
                 "children": [
                     {"name": "CameraControl",
                      "components": [{"type": "Transform", "fields": {"localPosition": [-0.8, 3.4, 3.6], "localEulerAngles": [34, 180, 0]}},
                                     {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.56, 0.82, 0.98, 1],
                                                                   "cullingMask": -33, "depth": 0, "fieldOfView": 60,
                                                                   # Cut pieces fly at the camera: its near space
                                                                   # hides them before one covers the road.
                                                                   "nearClipPlane": 2.5, "farClipPlane": 60}},
                                     {"type": "CameraControl", "fields": {"m_Camera": "SimulationMgr/CameraControl",
                                                                          "m_Bubbel": "SimulationMgr/CameraControl/Bubble"}}],
                      "children": [mesh_object("Bubble", "Quad", (0.6, 0.6, 0), rgb("#9BE7FF", 0.35), "GlowMat", (0, 0, 1.0), active=False)]}]},
                {"name": "EffectControl",
                 "components": [{"type": "EffectControl", "fields": {"m_CompleteEffect": "EffectControl/CompleteEffect",
                                                                     "m_Frac": "EffectControl/GiftFrac",
                                                                     "m_EffectRoot": "EffectControl"}}],
                 "children": [
                     {"name": "CompleteEffect", "components": [{"type": "Transform", "fields": {"localPosition": [10.8, 0, -3]}}],
                      "children": kitchen() + [
                                   mesh_object("Table", "Box", (5, 0.3, 2.6), "#D8A46A", "SceneryMat", (0, -0.15, 0),
                                               extra=[{"type": "BoxCollider", "fields": {"size": [5, 0.3, 2.6]}}]),
                                   juicer_display("Juicer", ("Cylinder", (1.2, 1.4, 1.2)), rgb("#BFE8FF", 1),
                                                  ["%sMesh" % n for (n, *_r) in ITEMS[0:9]], "EffectControl/CompleteEffect/Juicer"),
                                   gift_box_display("EffectControl/CompleteEffect/Gift box"),
                                   juicer_display("The seasoning bottle", ("Cylinder", (1.0, 1.5, 1.0)), rgb("#7BC96F", 1),
                                                  ["%sMesh" % n for (n, *_r) in ITEMS[9:18]], "EffectControl/CompleteEffect/The seasoning bottle",
                                                  item_euler=(90, 0, 0)),
                                   juicer_display("SnackBox", ("Box", (1.4, 0.6, 1.2)), rgb("#FFB347", 1),
                                                  ["%sMesh" % n for (n, *_r) in ITEMS[18:27]], "EffectControl/CompleteEffect/SnackBox",
                                                  [carton("EffectControl/CompleteEffect/SnackBox")])]},
                     {"name": "GiftFrac", "active": False, "components": [{"type": "Transform", "fields": {"localPosition": [0, 0, -2]}}],
                      "children": [mesh_object("Shard%d" % i, "Box", (0.3, 0.3, 0.3), "#E63946", "ItemMat",
                                               ((i % 2) * 0.4 - 0.2, 0.3 + (i // 2) * 0.3, 0), euler=(15 * i, 30 * i, 0)) for i in range(4)]}]},
                {"name": "RoadManager",
                 "components": [{"type": "RoadManager", "fields": {
                     "m_RoadHeight": 0.32, "m_StayMaxSpeed": 1.0, "m_RoadMat": ["RoadMat0", "RoadMat1"],
                     "m_Background": ["RoadManager/Backgrounds/Background%d" % i for i in range(5)]}}],
                 "children": [{"name": "BackGround", "components": [{"type": "Transform"}]},
                              {"name": "Backgrounds", "components": [{"type": "Transform"}], "children": backgrounds}]},
                {"name": "KnifeManager", "components": [{"type": "KnifeManager", "fields": {
                    "m_parent": "KnifeManager/Arm:Transform", "m_CameraTransform": "SimulationMgr/CameraControl:Transform"}}],
                 "children": [
                     {"name": "Arm", "components": [{"type": "Transform", "fields": {"localPosition": [-1, 0.2, -1],
                                                                                    "localEulerAngles": [0, 180, -50]}}],
                      "children": [{"name": "FracHolder", "components": [{"type": "Transform"}]}]},
                     dict(effect("Explosion", [rgb("#FFD23F"), rgb("#FF6B35")], count=36, speed=4, size=0.16, gravity=0.6, additive=True,
                                 pooled=False), active=False),
                     {"name": "RaycastCutControl",
                      "components": [{"type": "RaycastCutControl",
                                      "fields": {"m_RaycastTransformList": ["KnifeManager/RaycastCutControl/Ray%d:Transform" % i for i in range(3)]}}],
                      "children": [{"name": "Ray%d" % i, "components": [{"type": "Transform", "fields": {"localPosition": [x, 3, -1]}}]}
                                   for i, x in enumerate((-0.3, 0, 0.3))]}]},
                {"name": "LevelManager", "components": [{"type": "LevelManager"}]},
                {"name": "Row", "components": [{"type": "Transform", "fields": {"localPosition": [0, 0, -3.5]}}],
                 "children": [{"name": "FruitManager", "components": [{"type": "FruitManager", "fields": {"m_Parent": "Row/FruitManager:Transform"}}]}]},
                {"name": "SoundControl", "components": [{"type": "SoundControl"}]},
                {"name": "BackGroundManager", "components": [{"type": "BackGroundManager", "fields": {
                    "m_Background": ["BackGroundManager/Backdrop%d" % i for i in range(5)]}}],
                 "children": backdrops()}]}
    write("GamePlayRoot", root)


if __name__ == "__main__":
    main()

"""Small builders for scene objects: every scene and prefab of the world is made of these.
Colours come from a short palette so that equal boxes share one material and are drawn
instanced."""
import math


def r3(v):
    return [round(float(x), 3) for x in v]


def mesh(kind, color, emissive=None, shadows=True, texture=None, tiling=None):
    m = {"color": color}
    if emissive:
        m["emissive"] = emissive
    if texture:
        m["texture"] = texture
    if tiling:
        m["tiling"] = tiling
    c = {"type": "MeshRenderer", "mesh": kind, "material": m}
    if not shadows:
        c["castShadows"] = False
    return c


def obj(name, pos=(0, 0, 0), scale=None, rot=None, comps=None, children=None, tag=None, layer=None,
        active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    o["position"] = r3(pos)
    if rot:
        o["rotation"] = r3(rot)
    if scale:
        o["scale"] = r3(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def box(name, pos, scale, color, rot=None, solid=False, **kw):
    comps = [mesh("Box", color, **kw)]
    if solid:
        comps.append({"type": "BoxCollider"})
    return obj(name, pos, scale, rot=rot, comps=comps)


def shape(kind, name, pos, scale, color, rot=None, **kw):
    return obj(name, pos, scale, rot=rot, comps=[mesh(kind, color, **kw)])


def trigger(name, pos, size, tag=None, rot=None, children=None):
    return obj(name, pos, rot=rot, tag=tag, layer="Trigger",
               comps=[{"type": "BoxCollider", "size": r3(size), "isTrigger": True}], children=children)


def ref(path, component=None):
    d = {"ref": path}
    if component:
        d["component"] = component
    return d


def heading_vec(h):
    """Unit forward vector on the ground for a heading in degrees (0: +Z, 90: +X)."""
    a = math.radians(h)
    return (math.sin(a), math.cos(a))


def right_vec(h):
    f = heading_vec(h)
    return (f[1], -f[0])


def offset(p, h, fwd=0.0, right=0.0, y=None):
    f = heading_vec(h)
    rv = right_vec(h)
    return (p[0] + f[0] * fwd + rv[0] * right, p[1] if y is None else y, p[2] + f[1] * fwd + rv[1] * right)


# Palette: a few shades each, reused everywhere.
YELLOW = "#f4b400"
BLACK = "#1c1c1c"
GLASS = "#2c3e50"
WHITE = "#f0f0f0"
ASPHALT = "#3d3d3d"
KERB = "#8d8d87"
PAVEMENT = "#a3a39c"
GRASS = "#6aa84f"
FIELD = ["#9bbf4f", "#c9b458", "#7fa650", "#b5a642"]
BUILDING = ["#d9a066", "#c7b299", "#a9c2d8", "#e0c9a6", "#b5838d", "#9db4a0", "#e8e2d0", "#cf8f6b"]
ROOF = "#7f7f7f"
WINDOW = "#34495e"
TRUNK = "#6d4c2f"
LEAF = ["#3f7f3a", "#4f8f3f", "#2f6f35"]
SKIN = ["#f1c27d", "#c68642", "#e0ac69", "#8d5524"]
CLOTHES = ["#c0392b", "#2980b9", "#27ae60", "#8e44ad", "#f39c12", "#16a085"]

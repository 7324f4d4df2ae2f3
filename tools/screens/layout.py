"""The building blocks of screen templates: nodes with rect transforms, images, texts,
buttons and the close animation every pop-up screen shares."""

WHITE = [1, 1, 1, 1]
BROWN = [0.36, 0.25, 0.2, 1]
GOLD = [1, 0.761, 0.102, 1]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "size": list(size)}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, colour=None, sliced=False, raycast=False):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if colour:
        fields["color"] = colour
    if sliced:
        fields["type"] = "Sliced"
    return {"type": "Image", "fields": fields}


def text(size, colour=WHITE, key=None, value="", align="MiddleCenter"):
    t = [{"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": colour,
                                     "raycastTarget": False, "fontStyle": "Bold"}}]
    if key:
        t.append({"type": "AutoTranslation", "fields": {"m_Key": key}})
    return t


def button():
    return {"type": "Button", "fields": {"pressedScale": 0.95}}


def animator(close_event=None):
    scale = lambda a, b, t: [{"path": "Card", "property": "localScale." + axis, "keys": [[0, a], [t, b]]} for axis in "xy"]
    return {"type": "Animator", "fields": {"controller": {
        "defaultState": "Show",
        "parameters": [{"name": "Close", "type": "Trigger"}],
        "states": [
            {"name": "Show", "clip": {"name": "Show", "length": 0.25, "loop": False, "curves": scale(0.85, 1, 0.25),
                                      "events": [{"time": 0, "function": "OnPanelShowBegin"},
                                                 {"time": 0.25, "function": "OnPanelShowComplete"}]}},
            {"name": "Close", "clip": {"name": "Close", "length": 0.33, "loop": False,
                                       "curves": scale(1, 0.6, 0.33) + [{"path": "Backdrop", "property": "color.a",
                                                                          "keys": [[0, 0.6], [0.33, 0]]}],
                                       "events": [{"time": 0, "function": "OnPanelHideBegin"},
                                                  {"time": 0.33, "function": "OnPanelHideComplete"}]
                                                 + ([{"time": 0.33, "function": close_event}] if close_event else [])}}],
        "transitions": [{"from": "Any", "to": "Close", "conditions": [{"parameter": "Close"}]}]}}}


def gold_bar(text_name="GoldSum", bar_name="GoldBar", coin_name="Coin", extra=()):
    """The player's gold at the top right of a screen: a coin and the number, and any extra
    children (the shops' advertisement button). Its plate is opaque and where the home
    screen's is, so that a pop-up's counter hides the one below it. The number has room for
    the ten digits of the largest gold a record holds; it ends at the coin on the right, so a
    short one sits by the coin and a long one grows to the left."""
    return node(bar_name, rect(GOLD_BAR_POS, GOLD_BAR_SIZE, (1, 1)),
                [image("CommonSprites/PanelDark", sliced=True)], [
                    node(coin_name, rect((-44, 0), (72, 72), (1, 0.5)), [image("CommonSprites/Coin")]),
                    node(text_name, rect((-229, 0), (290, 64), (1, 0.5)), text(40, GOLD, value="0", align="MiddleRight")),
                    *extra])


GOLD_BAR_SIZE = (380, 80)
GOLD_BAR_POS = (-42 - GOLD_BAR_SIZE[0] / 2, -72)


def popup(name, page, fields, card_size, card_children):
    """A pop-up screen: its page class with the given fields, the close animation, a dimmed
    backdrop that takes the taps around the card, and the centred card."""
    card = node("Card", rect((0, 0), card_size), [image("CommonSprites/Panel", sliced=True, raycast=True)], card_children)
    return {"name": name, "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": page, "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), card]}


def close_button():
    """The round close button at the card's top right corner."""
    return node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()])

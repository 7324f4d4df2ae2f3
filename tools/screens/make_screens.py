#!/usr/bin/env python3
"""Writes screen templates into Resources/UI/Panels/GamePanel: the weapon shop and the item
shop (each a card with four tabs of nine cells, the gold bar with its advertisement button,
the unlock button and the close animation that ends in the shop's close event) and the gold
tip. Run it after changing a layout here; its output is checked in."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "UI", "Panels", "GamePanel")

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


def cell(kind, picture, weapon):
    """A 180 x 200 cell: its button and background, the picture, the lock, the ad icon, the
    unlock light and, for weapons, the in-use mark and the cell's own unlock effect."""
    at = "Templates/%s/Button" % kind  # references are paths from the shop's root
    fields = {"m_CenterImage": at + "/Center:Image", "m_ActionButton": at + ":Button", "m_ButtonBg": at + ":Image",
              "m_ButtonIcon": at + "/AdIcon:Image", "m_LockedImage": at + "/Locked"}
    children = [
        node("Center", rect((0, 8), (128, 128)), [image(picture)]),
        node("Locked", fill(), [], [
            node("Shade", rect((0, 8), (140, 140)), [image("CommonSprites/White", [0, 0, 0, 0.25])]),
            node("Lock", rect((0, 8), (88, 88)), [image("CommonSprites/lock")])], active=False),
        node("AdIcon", rect((-56, 58), (56, 56)), [image("CommonSprites/HomePanelUpgradeButtonADICON")], active=False),
    ]
    if weapon:
        fields["m_EffectObj"] = at + "/Effect"
        fields["m_UsingImage"] = at + "/Using"
        children += [
            node("Effect", rect((0, 8), (170, 170)), [image("CommonSprites/GuangImg", [1, 1, 1, 0.6])], active=False),
            node("Using", rect((0, -76), (160, 40)), [image("CommonSprites/ButtonGreen", sliced=True)],
                 [node("Text", fill(), text(24, key="UI_Weapon_Using"))], active=False),
        ]
    return node(kind, rect((0, 0), (180, 200)), [{"type": kind, "fields": fields}], [
        node("Button", fill(), [image("CommonSprites/Panel", sliced=True, raycast=True), button()], children),
        node("UnlockBloom_EF", rect((0, 8), (220, 220)), [image("CommonSprites/GuangImg")], active=False)],
        active=False)


def shop(name, kind, tabs, lists, title, unlock_key, atlas, picture, close_event, weapon):
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_AddGoldButton": "GoldBar/AddGold:Button",
              "m_UnlockButton": "Card/UnlockButton:Button", "m_CoinImg": "Card/UnlockButton/Coin:Image",
              "m_CoinNumImg": "Card/UnlockButton/Price:Image", "m_UnlockImg": "Card/UnlockButton/Caption:Image",
              "m_GoldSum": "GoldBar/GoldSum:Text", "m_SpritesData": ["CommonSprites", atlas], "m_Animator": ":Animator"}
    tab_nodes, list_nodes = [], []
    for i, ((field, label), list_field) in enumerate(zip(tabs, lists)):
        tab_name = field[2:]
        fields[field] = "Card/Tabs/%s:Button" % tab_name
        tab_nodes.append(node(tab_name, rect((-232 + 155 * i, 0), (150, 84)),
                              [image("CommonSprites/Tap1", sliced=True, raycast=True), button()],
                              [node("Label", fill(), text(22, key=label))]))
        list_name = list_field[2:]
        fields[list_field] = "Card/%s:UGridListView" % list_name
        list_nodes.append(node(list_name, rect((0, -20), (600, 620)), [
            image("CommonSprites/White", [1, 1, 1, 0.01], raycast=True),
            {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True, "movementType": "Clamped",
                                              "inertia": False}},
            {"type": "UGridListView", "fields": {"itemPrefab": "Templates/" + kind, "m_MaxRow": 3,
                                                 "spacing": [30, 10], "needMask": True}}], active=(i == 0)))
    card = node("Card", rect((0, -40), (680, 1000)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -60), (500, 72), (0.5, 1)), text(48, BROWN, title)),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        node("Tabs", rect((0, -160), (620, 84), (0.5, 1)), [], tab_nodes),
        *list_nodes,
        node("UnlockButton", rect((0, 100), (420, 120), (0.5, 0)),
             [image("CommonSprites/Button1_ShopPanel", sliced=True, raycast=True), button()], [
                 node("Caption", rect((-160, 0), (72, 72)), [image("CommonSprites/Unlock_ShopPanel")]),
                 node("Label", rect((30, 24), (300, 50)), text(32, key=unlock_key)),
                 node("Coin", rect((-30, -26), (48, 48)), [image("CommonSprites/LiangCoin")]),
                 node("Price", rect((70, -26), (110, 50)), [image("CommonSprites/500")]),
             ]),
    ])
    gold = node("GoldBar", rect((-172, -72), (260, 80), (1, 1)),
                [image("CommonSprites/PanelDark", [1, 1, 1, 0.72], sliced=True)], [
                    node("Coin", rect((40, 0), (72, 72), (0, 0.5)), [image("CommonSprites/Coin")]),
                    node("GoldSum", rect((150, 0), (150, 64), (0, 0.5)), text(44, GOLD, value="0", align="MiddleLeft")),
                    node("AddGold", rect((-70, 0), (96, 96), (0, 0.5)),
                         [image("CommonSprites/AdPlay", raycast=True), button()],
                         [node("Plus", rect((0, -48), (140, 40)), text(26, GOLD, value="+150"))]),
                ])
    return {"name": name, "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": name, "fields": fields},
                           animator(close_event)],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold, card,
                         node("Templates", fill(), [], [cell(kind, picture, weapon)], active=False)]}


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write("WeaponPanel", shop(
    "WeaponPanel", "WeaponButton",
    [("m_CommonButton", "UI_Weapon_Common"), ("m_SurvivalButton", "UI_Weapon_Survival"),
     ("m_EpicButton", "UI_Weapon_Epic"), ("m_LegendaryButton", "UI_Weapon_Legendary")],
    ["m_WeaponListView", "m_SurvivalListView", "m_EpicListView", "m_LegendaryListView"],
    "UI_Weapon_Title", "UI_Weapon_Unlock", "WeaponsSprites", "WeaponsSprites/Knife0", "CloseWeapon", True))


def gold_tip():
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_AddGoldButton": "Card/AddGoldButton:Button",
              "m_SpritesData": ["CommonSprites"], "m_Animator": ":Animator"}
    card = node("Card", rect((0, 0), (600, 560)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -70), (480, 72), (0.5, 1)), text(46, BROWN, "UI_GoldTip_Title")),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        node("Coin", rect((0, 40), (160, 160)), [image("CommonSprites/Coin")]),
        node("Amount", rect((0, -70), (300, 64)), text(48, GOLD, value="+150")),
        node("AddGoldButton", rect((0, 100), (420, 110), (0.5, 0)),
             [image("CommonSprites/ButtonOrange", sliced=True, raycast=True), button()], [
                 node("Icon", rect((-160, 0), (64, 64)), [image("CommonSprites/AdPlay")]),
                 node("Text", rect((30, 0), (320, 90)), text(30, key="UI_GoldTip_Watch"))]),
    ])
    return {"name": "GoldTipPanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "GoldTipPanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), card]}


write("GoldTipPanel", gold_tip())
write("FruitPanel", shop(
    "FruitPanel", "FruitButton",
    [("m_FruitButton", "UI_Fruit_Fruit"), ("m_VegetableButton", "UI_Fruit_Vegetable"),
     ("m_PizzaButton", "UI_Fruit_Pizza"), ("m_SweetButton", "UI_Fruit_Sweet")],
    ["m_FruitListView", "m_VegetableListView", "m_PizzaListView", "m_SweetListView"],
    "UI_Fruit_Title", "UI_Fruit_Unlock", "ItemsSprites", "ItemsSprites/Fruit0", "CloseFruit", False))


def lottery():
    at = "Templates/DrawButton"
    cell = node("DrawButton", rect((0, 0), (180, 180)), [
        {"type": "DrawButton", "fields": {"m_CenterImage": at + "/Picture/Center:Image", "m_ButtonBg": at + "/Bg:Image",
                                          "TitleText": at + "/Amount:Text", "m_AskImg": at + "/Ask"}}], [
        node("GuangImg", rect((0, 0), (240, 240)), [image("CommonSprites/GuangImg")], active=False),
        node("Bg", fill(), [image("CommonSprites/Panel", sliced=True)]),
        # The prize pictures take their native size (128) and the coin 1.5 times that.
        node("Picture", rect((0, 14), (128, 128)), [{"type": "Transform", "fields": {"localScale": [0.6, 0.6, 1]}}],
             [node("Center", rect((0, 0), (128, 128)), [image("CommonSprites/Coin")])]),
        node("Amount", rect((0, -56), (170, 48)), text(36, GOLD, value="0")),
        node("Ask", fill(), [image("CommonSprites/ButtonBlue", sliced=True)],
             [node("Mark", fill(), text(96, value="?"))]),
        node("CheckImage", fill(), [image("CommonSprites/White", [0, 0, 0, 0.35])],
             [node("Check", rect((0, 0), (96, 96)), [image("CommonSprites/CheckImage")])], active=False),
    ], active=False)
    stars = []
    for i in range(3):
        x = -80 + 80 * i
        stars.append(node("Sun%d" % i, rect((x, 0), (64, 64)), [image("CommonSprites/Star")]))
        stars.append(node("AnSun%d" % i, rect((x, 0), (64, 64)), [image("CommonSprites/Star", [0.45, 0.45, 0.45, 1])],
                          active=False))
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_DrawListView": "Card/DrawListView:UTaskListView",
              "m_GoButton": "Card/GoButton:Button", "m_WatchAdButton": "Card/WatchAdButton:Button",
              "m_GoldText": "GoldBar/GoldSum:Text", "m_GoldPoint": "GoldBar/Coin",
              "m_Sun": ["Card/Spins/Sun0", "Card/Spins/Sun1", "Card/Spins/Sun2"],
              "m_AnSun": ["Card/Spins/AnSun0", "Card/Spins/AnSun1", "Card/Spins/AnSun2"],
              "m_SpritesData": ["CommonSprites", "WeaponsSprites", "ItemsSprites"], "m_Animator": ":Animator"}
    card = node("Card", rect((0, -40), (680, 1000)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -60), (500, 72), (0.5, 1)), text(48, BROWN, "UI_Draw_Title")),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        node("Spins", rect((0, -150), (300, 64), (0.5, 1)), [], stars),
        node("DrawListView", rect((0, 10), (580, 580)), [
            image("CommonSprites/White", [1, 1, 1, 0.01], raycast=True),
            {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True, "movementType": "Clamped",
                                              "inertia": False}},
            {"type": "UTaskListView", "fields": {"itemPrefab": "Templates/DrawButton", "m_MaxRow": 3,
                                                 "spacing": [20, 20]}}]),
        node("GoButton", rect((0, 110), (420, 120), (0.5, 0)),
             [image("CommonSprites/ButtonOrange", sliced=True, raycast=True), button()],
             [node("Text", fill(), text(40, key="UI_Draw_Pick"))]),
        node("WatchAdButton", rect((0, 110), (460, 120), (0.5, 0)),
             [image("CommonSprites/ButtonBlue", sliced=True, raycast=True), button()], [
                 node("Icon", rect((-180, 0), (64, 64)), [image("CommonSprites/AdPlay")]),
                 node("Text", rect((30, 0), (360, 100)), text(30, key="UI_Draw_More"))], active=False),
    ])
    gold = node("GoldBar", rect((-172, -72), (260, 80), (1, 1)),
                [image("CommonSprites/PanelDark", [1, 1, 1, 0.72], sliced=True)], [
                    node("Coin", rect((40, 0), (72, 72), (0, 0.5)), [image("CommonSprites/Coin")]),
                    node("GoldSum", rect((150, 0), (150, 64), (0, 0.5)), text(44, GOLD, value="0", align="MiddleLeft"))])
    return {"name": "DrawPanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "DrawPanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold, card,
                         node("Templates", fill(), [], [cell], active=False)]}


write("DrawPanel", lottery())

"""The weapon shop and the item shop: each a card with four tabs of nine cells, the gold bar
with its advertisement button, the unlock button and the close animation that ends in the
shop's close event."""
from layout import rect, fill, node, image, text, button, animator, gold_bar, BROWN, GOLD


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
    gold = gold_bar(extra=[node("AddGold", rect((-70, 0), (96, 96), (0, 0.5)),
                                [image("CommonSprites/AdPlay", raycast=True), button()],
                                [node("Plus", rect((0, -48), (140, 40)), text(26, GOLD, value="+150"))])])
    return {"name": name, "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": name, "fields": fields},
                           animator(close_event)],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold, card,
                         node("Templates", fill(), [], [cell(kind, picture, weapon)], active=False)]}


def templates():
    return {
        "WeaponPanel": shop(
    "WeaponPanel", "WeaponButton",
    [("m_CommonButton", "UI_Weapon_Common"), ("m_SurvivalButton", "UI_Weapon_Survival"),
     ("m_EpicButton", "UI_Weapon_Epic"), ("m_LegendaryButton", "UI_Weapon_Legendary")],
    ["m_WeaponListView", "m_SurvivalListView", "m_EpicListView", "m_LegendaryListView"],
    "UI_Weapon_Title", "UI_Weapon_Unlock", "WeaponsSprites", "WeaponsSprites/Knife0", "CloseWeapon", True),
        "FruitPanel": shop(
    "FruitPanel", "FruitButton",
    [("m_FruitButton", "UI_Fruit_Fruit"), ("m_VegetableButton", "UI_Fruit_Vegetable"),
     ("m_PizzaButton", "UI_Fruit_Pizza"), ("m_SweetButton", "UI_Fruit_Sweet")],
    ["m_FruitListView", "m_VegetableListView", "m_PizzaListView", "m_SweetListView"],
    "UI_Fruit_Title", "UI_Fruit_Unlock", "ItemsSprites", "ItemsSprites/Fruit0", "CloseFruit", False),
    }

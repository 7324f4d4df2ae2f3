"""The lottery: eight prizes and a hidden ninth in a ring, the spins left as stars, the pick
button and the button that buys more spins with an advertisement."""
from layout import rect, fill, node, image, text, button, animator, gold_bar, GOLD, BROWN


def lottery():
    at = "Templates/DrawButton"
    cell = node("DrawButton", rect((0, 0), (180, 180)), [
        {"type": "DrawButton", "fields": {"m_CenterImage": at + "/Picture/Center:Image", "m_ButtonBg": at + "/Bg:Image",
                                          "TitleText": at + "/Amount:Text", "m_AskImg": at + "/Ask"}}], [
        node("Bg", fill(), [image("CommonSprites/Panel", sliced=True)]),
        # The prize pictures take their native size (128) and the coin 1.5 times that.
        node("Picture", rect((0, 14), (128, 128)), [{"type": "Transform", "fields": {"localScale": [0.6, 0.6, 1]}}],
             [node("Center", rect((0, 0), (128, 128)), [image("CommonSprites/Coin")])]),
        node("Amount", rect((0, -56), (170, 48)), text(36, GOLD, value="0")),
        node("Ask", fill(), [image("CommonSprites/ButtonBlue", sliced=True)],
             [node("Mark", fill(), text(96, value="?"))]),
        # The travelling light goes over the cover, so that a spin is seen; a box left closed
        # once the spins are spent is greyed and locked, not ticked as if won.
        dict(node("GuangImg", rect((0, 0), (240, 240)), [image("CommonSprites/GuangImg")], active=False), overlaps=True),
        node("CheckImage", fill(), [image("CommonSprites/White", [0.2, 0.2, 0.2, 0.6])],
             [node("Lock", rect((0, 0), (80, 80)), [image("CommonSprites/lock")])], active=False),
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
    gold = gold_bar()
    return {"name": "DrawPanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "DrawPanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold, card,
                         node("Templates", fill(), [], [cell], active=False)]}


def templates():
    return {"DrawPanel": lottery()}

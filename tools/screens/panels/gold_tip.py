"""The gold tip: too little gold, with 150 gold for a watched advertisement."""
from layout import rect, node, image, text, button, popup, close_button, BROWN, GOLD


def gold_tip():
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_AddGoldButton": "Card/AddGoldButton:Button",
              "m_SpritesData": ["CommonSprites"], "m_Animator": ":Animator"}
    # The title stands below the close button in the card's corner.
    return popup("GoldTipPanel", "GoldTipPanel", fields, (600, 620), [
        node("Title", rect((0, -150), (480, 72), (0.5, 1)), text(46, BROWN, "UI_GoldTip_Title")),
        close_button(),
        node("Coin", rect((0, 20), (140, 140)), [image("CommonSprites/Coin")]),
        node("Amount", rect((0, -90), (300, 64)), text(48, GOLD, value="+150")),
        node("AddGoldButton", rect((0, 100), (420, 110), (0.5, 0)),
             [image("CommonSprites/ButtonOrange", sliced=True, raycast=True), button()], [
                 node("Icon", rect((-160, 0), (64, 64)), [image("CommonSprites/AdPlay")]),
                 node("Text", rect((30, 0), (320, 90)), text(30, key="UI_GoldTip_Watch"))]),
    ])


def templates():
    return {"GoldTipPanel": gold_tip()}

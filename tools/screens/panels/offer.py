"""The offer: one locked knife or item, shown large over a glow, for a watched advertisement."""
from layout import rect, node, image, text, button, popup, close_button, BROWN


def pop_panel():
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_ClaimButton": "Card/ClaimButton:Button",
              "m_IconImage": "Card/Prize/Icon:Image",
              "m_SpritesData": ["CommonSprites", "WeaponsSprites", "ItemsSprites"], "m_Animator": ":Animator"}
    return popup("PopPanel", "PopPanel", fields, (620, 760), [
        node("Title", rect((0, -70), (520, 80), (0.5, 1)), text(48, BROWN, "UI_Pop_Title")),
        close_button(),
        node("Prize", rect((0, 80), (300, 300)), [], [
            # A soft light behind the prize that fades out before the card's texts.
            dict(node("Glow", rect((0, 0), (420, 420)), [image("CommonSprites/GuangImg")]), overlaps=True),
            node("Icon", rect((0, 0), (128, 128)), [image()]),
        ]),
        node("Text", rect((0, 240), (540, 64), (0.5, 0)), text(32, BROWN, "UI_Pop_Text")),
        node("ClaimButton", rect((0, 100), (400, 110), (0.5, 0)),
             [image("CommonSprites/ButtonGreen", sliced=True, raycast=True), button()], [
                 node("Icon", rect((-140, 0), (64, 64)), [image("CommonSprites/AdPlay")]),
                 node("Text", rect((36, 0), (280, 90)), text(36, key="UI_Pop_Claim"))]),
    ])


def templates():
    return {"PopPanel": pop_panel()}

"""The settings screen: the sound switch (sound, music and shake together) and the vibration
switch, each a row with its icons, its name and an on/off switch."""
from layout import rect, node, image, text, button, popup, close_button, BROWN


def switch_row(name, y, icons, key):
    shown = [node("Icon%d" % i, rect((60 + 68 * i, 0), (64, 64), (0, 0.5)), [image("CommonSprites/" + sprite)])
             for i, sprite in enumerate(icons)]
    # The name fills the room between the last icon and the switch.
    left, right = 60 + 68 * (len(icons) - 1) + 48, 344
    return node(name, rect((0, y), (540, 128)), [image("CommonSprites/Panel", colour=[0.96, 0.9, 0.8, 1], sliced=True)], shown + [
        node("Label", rect(((left + right) / 2, 0), (right - left, 72), (0, 0.5)), text(34, BROWN, key, align="MiddleLeft")),
        node("Switch", rect((-100, 0), (176, 96), (1, 0.5)), [image("CommonSprites/on_SettingPanel", raycast=True), button()]),
    ])


def setting_panel():
    fields = {"m_EffectMusicButton": "Card/SoundRow/Switch:Button", "m_EffectMusicButtonImage": "Card/SoundRow/Switch:Image",
              "m_BGMusicButton": "Card/VibrationRow/Switch:Button", "m_BGMusicButtonImage": "Card/VibrationRow/Switch:Image",
              "m_CloselButton": "Card/CloseButton:Button", "m_SpritesData": ["CommonSprites"], "m_Animator": ":Animator"}
    return popup("SettingPanel", "SettingPanel", fields, (600, 560), [
        node("Title", rect((0, -70), (480, 72), (0.5, 1)), text(46, BROWN, "UI_Setting_Title")),
        close_button(),
        switch_row("SoundRow", 25, ["Sound", "Music"], "UI_Setting_Sound"),
        switch_row("VibrationRow", -135, ["Vibrate_SettingPanel"], "UI_Setting_Vibration"),
    ])


def templates():
    return {"SettingPanel": setting_panel()}

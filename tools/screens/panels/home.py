"""The home screen and HUD: the menu before the first chop of a level, the play group after
it, the hint, and the cover of the mode switch."""
from layout import rect, node, image, text, button, fill, gold_bar, WHITE, GOLD

ORANGE = [0.957, 0.388, 0.071, 1]
DARK = "CommonSprites/PanelDark"


def plate(alpha=0.72):
    return image(DARK, [1, 1, 1, alpha], sliced=True)


def dot(name):
    """A red dot in a button's corner that calls for the player's attention."""
    return node(name, rect((44, 44), (34, 34)), [image("CommonSprites/Dot")], active=False)


def label(name, r, key):
    return node(name, r, [plate()], [node("Text", fill(), text(26, key=key))])


def menu_button(name, pos, size, sprite, key, anchor, extras=(), labelled=True):
    """A round menu button with its name on a plate below it."""
    own = [label("Label", rect((0, -24), (176, 46), (0.5, 0)), key)] if labelled else []
    return node(name, rect(pos, size, anchor), [{"type": "Image", "fields": {"sprite": sprite}}, button()],
                own + list(extras))


def wobbling_button(name, pos, size, sprite, key, anchor):
    """A menu button that wobbles about its centre: its name stands beside it, not on it, so the
    name stays on the margin while the icon swings."""
    below = (pos[0], pos[1] - size[1] / 2 - 24)
    return [menu_button(name, pos, size, sprite, key, anchor, labelled=False),
            label(name + "Label", rect(below, (176, 46), anchor), key)]


def countdown():
    """The play-time countdown "mm:ss" of digit images."""
    digit = lambda name, x: node(name, rect((x, 0), (26, 40)), [image("CommonSprites/0")])
    return node("Countdown", rect((0, -70), (140, 44), (0.5, 0)), [plate()], [
        digit("M1", -45), digit("M2", -19),
        node("Colon", rect((0, 0), (14, 40)), [image("CommonSprites/Colon")]),
        digit("S1", 19), digit("S2", 45)])


def mode_button():
    return node("ModeButton", rect((0, 400), (300, 96), (0.5, 0)),
                [{"type": "Image", "fields": {"sprite": "CommonSprites/AggresiveButton", "type": "Sliced"}}, button()], [
                    node("Locked", fill(), [], [
                        node("Lock", rect((44, 0), (56, 56), (0, 0.5)), [image("CommonSprites/lock")]),
                        node("Text", rect((36, 0), (212, 80)), text(34, key="UI_Home_Aggressive"))]),
                    node("Aggresive", fill(), text(36, key="UI_Home_Normal"), active=False),
                    node("Normal", fill(), text(36, key="UI_Home_Aggressive"), active=False)])


def menu():
    left, right = (0, 1), (1, 1)
    return node("BeforTouch", fill(), [], [
        gold_bar(),
        node("Level", rect((0, -190), (330, 84), (0.5, 1)), [plate()],
             [node("LevelText", fill(), text(52, value="level  1"))]),
        menu_button("SettingButton", (96, -96), (104, 104), "CommonSprites/Setting", "UI_Home_Settings", left),
        *wobbling_button("SigninButton", (96, -270), (120, 120), "CommonSprites/Star", "UI_Home_Signin", left),
        menu_button("TimeReward", (96, -450), (120, 120), "CommonSprites/Clock", "UI_Home_PlayTime", left, [
            node("Gift", rect((40, 40), (64, 64)), [image("CommonSprites/Gift")]), countdown()]),
        menu_button("TaskButton", (-96, -270), (120, 120), "CommonSprites/Task", "UI_Home_Tasks", right, [dot("Tip")]),
        menu_button("WeaponButton", (-96, -450), (120, 120), "WeaponsSprites/Knife0", "UI_Home_Weapons", right,
                    [dot("Point")]),
        menu_button("FruitButton", (-96, -630), (120, 120), "ItemsSprites/Fruit0", "UI_Home_Collection", right,
                    [dot("Point")]),
        mode_button(),
        hint()])


def hint():
    """The hint under the menu; the menu's group hides it in play and on the level-complete scene."""
    return node("NoChop", rect((0, 230), (560, 90), (0.5, 0)), [], [
        node("Pill", fill(), [plate(0.55)]), node("Text", fill(), text(42, key="UI_Home_HoldToChop"))])


def progress_bar():
    """The level's bar with the gift marker, or the three goal markers of the aggressive mode."""
    along = lambda pos, size: dict(rect(pos, size, (0, 0.5)), pivot=[0, 0.5])
    goal = lambda i: node("Goal%d" % i, rect((0, 0), (48, 48), (0, 0.5)), [image("CommonSprites/Star")])
    return node("Bar", rect((0, -240), (520, 40), (0.5, 1)), [plate(0.8)], [
        node("Fill", fill(), [filled("CommonSprites/ButtonGreen")]),
        node("Track", along((0, 0), (520, 40)), [], [
            node("Gift", rect((0, 0), (60, 60), (0, 0.5)), [image("CommonSprites/Gift")]),
            node("Goals", along((0, 0), (0, 0)), [], [goal(i) for i in range(3)], active=False)])])


def filled(sprite):
    return {"type": "Image", "fields": {"sprite": sprite, "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
                                        "raycastTarget": False}}


def hold():
    """The hold image of the level of hold, the fill within its second and the multiplier."""
    return node("Hold", rect((0, 340), (420, 120), (0.5, 0)),
                [{"type": "SpeedBar", "fields": {"m_SpeedBar": "AfterTouch/Hold/Bar/Fill:Image",
                                                 "m_SpeedNum": "AfterTouch/Hold/Num:Text"}}], [
                    node("Bar", rect((-40, 0), (300, 44)), [image("CommonSprites/JD1")],
                         [node("Fill", rect((0, -14), (300, 10), (0.5, 0)), [filled("CommonSprites/ButtonOrange")])]),
                    node("Num", rect((160, 0), (110, 60)), text(40, GOLD, value="x 1")),
                    node("Max", rect((-40, 50), (160, 50)), text(40, ORANGE, value="MAX"), active=False)])


def speed_level():
    """The road's speed level: a mark per level, the fill of a 0 to 4 slider that repeats its
    texture along its height."""
    slider = {"type": "Slider", "fields": {"direction": "BottomToTop",
                                           "fillRect": "AfterTouch/SpeedLevel/Marks/JDImage:RectTransform",
                                           "minValue": 0, "maxValue": 4, "wholeNumbers": True, "value": 0,
                                           "transition": "None", "interactable": False}}
    marks = {"type": "RawImage", "fields": {"texture": "SpeedMark", "uvRect": [0, 0, 1, 0], "raycastTarget": False}}
    return node("SpeedLevel", rect((-64, 440), (80, 264), (1, 0)), [plate(0.6), slider], [
        node("Marks", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -12]}, [], [
            node("JDImage", {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 0]},
                 [marks, {"type": "JDImage"}])])])


def play():
    return node("AfterTouch", fill(), [], [
        node("ScoreText", rect((0, -168), (400, 96), (0.5, 1)), text(80, value="0")),
        progress_bar(),
        node("Time", rect((0, -300), (200, 60), (0.5, 1)), text(44, ORANGE, value="8S"), active=False),
        node("Perfect", rect((0, 220), (420, 128)), [image("CommonSprites/perfect _")], active=False),
        hold(),
        speed_level()])


def home():
    fields = {
        "m_BeforTouch": "BeforTouch", "m_AfterTouch": "AfterTouch", "m_NoChop": "BeforTouch/NoChop",
        "m_LevelText": "BeforTouch/Level/LevelText:Text", "m_ScoreText": "AfterTouch/ScoreText:Text",
        "m_JDbarImage": "AfterTouch/Bar/Fill:Image", "m_Point": "AfterTouch/Bar/Track:RectTransform",
        "m_GiftImage": "AfterTouch/Bar/Track/Gift:Image",
        "m_BarImage": ["AfterTouch/Bar/Track/Goals/Goal%d:Image" % i for i in range(3)],
        "m_Time": "AfterTouch/Time:Text", "m_SpeedBarr": "AfterTouch/Hold/Bar:Image",
        "m_SpeedNum": "AfterTouch/Hold/Num:Text", "m_MaxImg": "AfterTouch/Hold/Max",
        "m_PerfectImg": "AfterTouch/Perfect:Image", "m_GoldSum": "BeforTouch/GoldBar/GoldSum:Text",
        "m_NumImage": ["BeforTouch/TimeReward/Countdown/%s:Image" % n for n in ("M1", "M2", "S1", "S2", "Colon")],
        "m_TimeReward": "BeforTouch/TimeReward:Button", "m_SigninButton": "BeforTouch/SigninButton:Button",
        "m_TaskButton": "BeforTouch/TaskButton:Button", "m_FruitButton": "BeforTouch/FruitButton:Button",
        "m_WeaponButton": "BeforTouch/WeaponButton:Button", "m_SettingButton": "BeforTouch/SettingButton:Button",
        "m_FruitPoint": "BeforTouch/FruitButton/Point", "m_WeaponPoint": "BeforTouch/WeaponButton/Point",
        "m_ModeButton": "BeforTouch/ModeButton:Button",
        "m_ModeText": ["BeforTouch/ModeButton/" + n for n in ("Locked", "Aggresive", "Normal")],
        "m_ZhuanChang": "ZhuanChang", "m_SpritesData": ["CommonSprites", "ItemsSprites", "WeaponsSprites"]}
    cover = node("ZhuanChang", fill(), [image(colour=[0.12, 0.06, 0.04, 0.85])], [
        node("Title", rect((0, 60), (640, 100)), text(64, ORANGE, key="UI_Mode_Title")),
        node("Text", rect((0, -40), (640, 80)), text(36, WHITE, key="UI_Mode_Goals"))], active=False)
    return {"name": "HomePanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "HomePanel", "fields": fields}],
            "children": [menu(), play(), cover]}


def templates():
    return {"HomePanel": home()}

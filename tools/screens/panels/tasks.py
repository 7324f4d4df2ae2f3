"""The tasks screen: three task cells (description, progress bar, claim button carrying the
reward), the task box with its glow and claim label over a row of seven progress marks, and
the gold bar whose coin the claimed gold flies to."""
from layout import rect, fill, node, image, text, button, animator, gold_bar, BROWN

GREEN = [0.235, 0.769, 0.431, 1]


def digit(name, x, pivot):
    r = rect((x, 0), (64, 96))
    r["pivot"] = pivot
    return node(name, r, [image("CommonSprites/0_an")])


def task_cell():
    """A 600 x 170 cell. The claim button is the cell's child "GetButton", where the gold light
    of a claim starts; the reward's digits stand on it, tens to the left of units, their
    glyphs close together."""
    at = "Templates/TaskButton"
    fields = {"m_ActionButtonText": at + "/Description:Text", "m_ActionButton": at + "/GetButton:Button",
              "m_ButtonBg": at + "/GetButton:Image", "m_ButtonIcon": at + "/GetButton/Coin:Image",
              "m_BarImage": at + "/Bar/Fill:Image",
              "m_NumImage": [at + "/GetButton/Reward/Tens:Image", at + "/GetButton/Reward/Units:Image"]}
    bar_fill = {"type": "Image", "fields": {"sprite": "CommonSprites/White", "color": GREEN, "type": "Filled",
                                            "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}}
    reward = node("Reward", rect((24, 0), (0, 0)), [{"type": "Transform", "fields": {"localScale": [0.55, 0.55, 1]}}],
                  [digit("Tens", 10, [1, 0.5]), digit("Units", -10, [0, 0.5])])
    return node("TaskButton", rect((0, 0), (600, 170)), [{"type": "TaskButton", "fields": fields}], [
        node("Bg", fill(), [image("CommonSprites/Panel", [1, 0.93, 0.83, 1], sliced=True)]),
        node("Icon", rect((-236, 0), (96, 96)), [image("CommonSprites/Task")]),
        node("Description", rect((-56, 26), (250, 80)), text(24, BROWN, align="MiddleLeft")),
        node("Bar", rect((-56, -42), (250, 28)), [image("CommonSprites/PanelDark", sliced=True)], [
            node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-18, -12]}, [bar_fill])]),
        node("GetButton", rect((176, 0), (240, 96)),
             [image("CommonSprites/unuse_TaskPanel", sliced=True, raycast=True), button()], [
                 node("Coin", rect((-78, 4), (52, 52)), [image("CommonSprites/Coin")]), reward]),
    ], active=False)


def box():
    """The task box (the claim button of the box), its glow, the claim label under it, the
    caption and the row of seven marks: dim stars that light up claim by claim."""
    slots = []
    for i in range(7):
        slots.append(node("Slot%d" % i, rect((-162 + 54 * i, 0), (48, 48)), [image("CommonSprites/Star", [0.3, 0.3, 0.3, 0.35])],
                          [node("Mark", fill(), [image("CommonSprites/Star")], active=False)]))
    return node("Box", rect((0, -240), (640, 220), (0.5, 1)), [], [
        node("BoxEffect", rect((-180, 10), (260, 260)), [image("CommonSprites/GuangImg")], active=False),
        node("BoxButton", rect((-180, 16), (160, 160)), [image("CommonSprites/Close_TaskPanel", raycast=True), button()]),
        node("GetLabel", rect((-180, -78), (140, 56)), [image("CommonSprites/AnGet")]),
        node("Caption", rect((110, 50), (380, 50)), text(32, BROWN, "UI_Task_Box")),
        node("Marks", rect((110, -16), (380, 56)), [], slots),
    ])


def task_panel():
    fields = {"m_CloseButton": "Card/CloseButton:Button", "m_TaskListView": "Card/Tasks/TaskListView:USimpleTask",
              "m_JDImage": ["Card/Box/Marks/Slot%d/Mark:Image" % i for i in range(7)],
              "m_GoldSum": "GoldSum/Num:Text", "m_GetReward": "Card/Box/BoxButton:Button",
              "m_BoxImg": "Card/Box/BoxButton:Image", "m_BoxEffect": "Card/Box/BoxEffect",
              "m_GetImg": "Card/Box/GetLabel:Image", "m_SpritesData": ["CommonSprites", "WeaponsSprites", "ItemsSprites"],
              "m_Animator": ":Animator"}
    # A cell's fifth ancestor is the screen's root, which holds "GoldSum/GoldImg".
    tasks = node("Tasks", rect((0, -660), (620, 590), (0.5, 1)), [], [
        node("TaskListView", rect((0, 0), (600, 570)), [
            image("CommonSprites/White", [1, 1, 1, 0.01], raycast=True),
            {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True, "movementType": "Clamped",
                                              "inertia": False}},
            {"type": "USimpleTask", "fields": {"itemPrefab": "Templates/TaskButton", "alignment": "Mid",
                                               "spacing": [0, 20]}}])])
    card = node("Card", rect((0, -40), (680, 1000)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -60), (500, 72), (0.5, 1)), text(48, BROWN, "UI_Task_Title")),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        box(),
        tasks,
    ])
    gold = gold_bar("Num", "GoldSum", "GoldImg")
    return {"name": "TaskPanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "TaskPanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold, card,
                         node("Templates", fill(), [], [task_cell()], active=False)]}


def templates():
    return {"TaskPanel": task_panel()}

"""The daily rewards: the sign-in card of seven days with its plain and doubled claim, and the
play-time card of seven gifts. Both lay their cells out alike: two rows of three and a wide
seventh cell below them."""
from layout import rect, fill, node, image, text, button, animator, gold_bar, BROWN

CELL = (190, 220)
WIDE = (600, 180)
MUTED = [0.55, 0.5, 0.45, 1]


def cell_position(i):
    """Days or slots 1 to 6 in two rows of three, the seventh across the card below them."""
    if i == 6:
        return (0, -245)
    return (-205 + 205 * (i % 3), 225 - 240 * (i // 3))


def reward(prefix, icon, amount, key, wide):
    """The picture of a reward and its amount (or its name), centred in a cell."""
    if wide:
        return [node(prefix + "Icon", rect((-150, -18), (110, 110)), [image(icon)]),
                node(prefix + "Amount", rect((70, -18), (320, 80)), text(40, BROWN, key=key, value=amount))]
    return [node(prefix + "Icon", rect((0, 6), (96, 96)), [image(icon)]),
            node(prefix + "Amount", rect((0, -64), (170, 50)), text(36, BROWN, key=key, value=amount))]


def day_cell(i, gold):
    """A sign-in day: its claimed face (grey, ticked) under the face it shows until claimed."""
    wide = i == 6
    size = WIDE if wide else CELL
    title = node("Title", rect((0, -30), (240, 44), (0.5, 1)), text(30, BROWN, "UI_Signin_Day%d" % (i + 1)))
    icon, amount, key = ("CommonSprites/Gift", "", "UI_Get_NewKnife") if wide else ("CommonSprites/Coin", str(gold), None)
    before = node("BeforeClick", fill(), [image("CommonSprites/Panel", sliced=True)],
                  [title] + reward("", icon, amount, key, wide))
    done = [node("DoneTitle", rect((0, -30), (240, 44), (0.5, 1)), text(30, MUTED, "UI_Signin_Day%d" % (i + 1))),
            # The wide day's card is too low for the tick above its label: the tick goes beside it.
            node("Check", rect((-200 if wide else 0, -10), (96, 96)), [image("CommonSprites/CheckImage")]),
            node("Done", rect((0, 34), (240, 40), (0.5, 0)), text(26, MUTED, "UI_Signin_Claimed"))]
    return node("Day%d" % (i + 1), rect(cell_position(i), size),
                [image("CommonSprites/hui", sliced=True, raycast=True), button()], done + [before])


def breathing():
    """The attention animation of the doubled claim: a slow swell, endless."""
    scale = [{"path": "", "property": "localScale." + axis, "keys": [[0, 1], [0.5, 1.08], [1, 1]]} for axis in "xy"]
    return {"type": "Animator", "fields": {"controller": {
        "defaultState": "Breath", "parameters": [],
        "states": [{"name": "Breath", "clip": {"name": "Breath", "length": 1, "loop": True, "curves": scale}}],
        "transitions": []}}}


def claim_button(name, pos, size, face, label, extra=()):
    return node(name, rect(pos, size, (0.5, 0)), [image("CommonSprites/" + face, sliced=True, raycast=True), button()]
                + list(extra), [node("Label", rect((0, 0), (size[0] - 40, 72)), [image("CommonSprites/" + label)])])


def signin():
    gold = [20, 30, 50, 20, 30, 50]
    fields = {"m_CloseButton": "Card/CloseButton:Button",
              "m_DayButton": ["Card/Days/Day%d:Button" % d for d in range(1, 8)],
              "m_GetButton": "Card/GetButton:Button", "m_Get2Button": "Card/Get2Button:Button",
              "m_GoldSum": "GoldBar/GoldSum:Text", "m_SpritesData": ["CommonSprites"], "m_Animator": ":Animator"}
    card = node("Card", rect((0, 0), (680, 1000)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -66), (500, 72), (0.5, 1)), text(48, BROWN, "UI_Signin_Title")),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        node("Days", rect((0, 40), (640, 760)), [], [day_cell(i, gold[i] if i < 6 else 0) for i in range(7)]),
        claim_button("GetButton", (-160, 100), (260, 110), "组 2_SignInPanel", "GET_SignInPanel"),
        claim_button("Get2Button", (150, 100), (320, 110), "ad_SignInPanel", "组 56_SignInPanel", [breathing()]),
    ])
    return {"name": "SigninPanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "SignInPanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold_bar("GoldSum"), card]}


def time_slot(i, gold):
    """A play-time gift: what it gave (dimmed, ticked) under the lock it shows until claimed;
    the lock's card turns bright once the gift is ready."""
    wide = i == 6
    size = WIDE if wide else CELL
    icon, amount, key = ("CommonSprites/Gift", "", "UI_Get_NewItem") if wide else ("CommonSprites/Coin", str(gold), None)
    minutes = node("Time", rect((18, -30), (140, 44), (0.5, 1)), text(30, BROWN, "UI_Time_Slot%d" % (i + 1)))
    clock = node("Clock", rect((-74, -30), (38, 38), (0.5, 1)), [image("CommonSprites/Clock")])
    lock = node("lock", fill(), [], [node("Bg", fill(), [image("CommonSprites/hui", sliced=True)]), clock, minutes]
                + reward("", icon, amount, key, wide))
    # The tick is stamped over what the gift gave.
    claimed = reward("Got", icon, amount, key, wide) + [
        dict(node("Check", rect((0, 0), (110, 110)), [image("CommonSprites/CheckImage")]), overlaps=True)]
    return node("Slot%d" % (i + 1), rect(cell_position(i), size),
                [image("CommonSprites/Panel", sliced=True, raycast=True), button()], claimed + [lock])


def playtime():
    gold = [15, 30, 50, 100, 150, 200]
    slots = ["Card/Slots/Slot%d:Button" % s for s in range(1, 8)]
    fields = {"m_TimeButton": slots, "m_CloseButton": "Card/CloseButton:Button", "m_GoldSum": "GoldBar/GoldSum:Text",
              "m_SpritesData": ["CommonSprites"], "m_Animator": ":Animator"}
    # The slot buttons claim through the screen only; no TimeButton sits on them.
    for field, slot in zip(["m_One", "m_Two", "m_Three", "m_Four", "m_Five", "m_Six", "m_Seven"], slots):
        fields[field] = slot
    # The card ends a margin below the wide gift.
    card = node("Card", rect((0, 0), (680, 920)), [image("CommonSprites/Panel", sliced=True, raycast=True)], [
        node("Title", rect((0, -66), (500, 72), (0.5, 1)), text(48, BROWN, "UI_Time_Title")),
        node("CloseButton", rect((-60, -60), (96, 96), (1, 1)), [image("CommonSprites/Close", raycast=True), button()]),
        node("Hint", rect((0, -140), (600, 50), (0.5, 1)), text(28, MUTED, "UI_Time_Hint")),
        node("Slots", rect((0, -90), (640, 760)), [], [time_slot(i, gold[i] if i < 6 else 0) for i in range(7)]),
    ])
    return {"name": "TimePanel", "layer": 5, "rect": fill(),
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "TimePanel", "fields": fields},
                           animator()],
            "children": [node("Backdrop", fill(), [image(colour=[0, 0, 0, 0.6], raycast=True)]), gold_bar("GoldSum"), card]}


def templates():
    return {"SigninPanel": signin(), "TimePanel": playtime()}

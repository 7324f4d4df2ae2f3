#include "tools/spritegen/Catalogue.h"

#include <algorithm>

#include "tools/spritegen/Icons.h"

namespace spritegen {
namespace {

const Color kOrange = Hex(0xF67508), kBlue = Hex(0x3BA7F5), kGrey = Hex(0xB9B9B9), kGreen = Hex(0x3CC46E);
const Color kGold = Hex(0xFFC21A), kCard = Hex(0xFFF7EC), kRed = Hex(0xE53935), kYellow = Hex(0xFFD54F);
const Color kOutline = Hex(0x4A2A08);

SpriteSpec Button(const char* name, Color colour) {
    return {"Common", name, 240, 96, {32, 32, 32, 32}, [colour](Painter& p) { DrawButton(p, colour); }};
}

SpriteSpec Card(const char* name, Color colour, Color edge) {
    return {"Common", name, 128, 128, {40, 40, 40, 40}, [colour, edge](Painter& p) { DrawPanel(p, colour, edge); }};
}

SpriteSpec Icon(const char* name, Symbol symbol, Color colour) {
    return {"Common", name, 128, 128, {}, [symbol, colour](Painter& p) { DrawSymbol(p, symbol, colour); }};
}

SpriteSpec Word(std::string name, int w, int h, std::string text, Color fill, Color outline, engine::Font& bold) {
    return {"Common", std::move(name),
            w,        h,
            {},       [text, fill, outline, &bold](Painter& p) { DrawWord(p, bold, text, fill, outline); }};
}

// A word on a button, plain like the text of every other button (not outlined like the gold
// numbers), at the size of the buttons' own text.
void DrawButtonWord(Painter& p, engine::Font& bold, const std::string& text, Vector2 centre, Color fill) {
    p.Text(bold, text, static_cast<int>(p.height() * 0.56f), centre, fill, fill, 0);
}

SpriteSpec ButtonWord(std::string name, int w, int h, std::string text, Color fill, engine::Font& bold) {
    return {"Common", std::move(name), w, h, {}, [text, fill, &bold](Painter& p) {
                DrawButtonWord(p, bold, text, {p.width() / 2.f, p.height() / 2.f}, fill);
            }};
}

// The doubled claim's label: the advertisement badge and "x2".
SpriteSpec AdLabel(const char* name, Color badge, Color fill, engine::Font& bold) {
    return {
        "Common", name, 280, 72, {}, [=, &bold](Painter& p) {
            const float h = static_cast<float>(p.height());
            const Vector2 c{h * 0.8f, h / 2};
            p.Icon(shapes::RoundedBox(c, {h * 0.46f, h * 0.34f}, h * 0.12f), badge, 3);
            p.Fill(shapes::Polygon(
                       {{c.x - h * 0.12f, c.y - h * 0.17f}, {c.x - h * 0.12f, c.y + h * 0.17f}, {c.x + h * 0.2f, c.y}}),
                   Color::white());
            DrawButtonWord(p, bold, "x2", {p.width() * 0.62f, h / 2}, fill);
        }};
}

// The sign-in and play-time screens: cards for a day or gift that waits (orange, the seventh
// purple or gold), is locked or claimed (grey), and the claim buttons with their labels, each
// in a live and a spent (grey) form.
void AddDailyRewardSprites(std::vector<SpriteSpec>& list, engine::Font& bold) {
    const Color spent = Hex(0xEEEEEE), spentEdge = Hex(0x9E9E9E);
    list.insert(list.end(), {
                                Card("use1", Hex(0xFFE9A8), kOrange),
                                Card("use2", Hex(0xEBDDFF), Hex(0x8E44AD)),
                                Card("7_SignInPanel", Hex(0xFFD97A), Hex(0xE65100)),
                                Card("hui", Hex(0xDDD8D2), Hex(0xB3ABA2)),
                                Button("组 2_SignInPanel", kGreen),
                                Button("ad_SignInPanel", kOrange),
                                Button("GetHui", kGrey),
                                Button("Get2Hui", kGrey),
                                ButtonWord("GET_SignInPanel", 220, 72, "Claim", Color::white(), bold),
                                ButtonWord("GetHuiBut", 220, 72, "Claim", spent, bold),
                                AdLabel("组 56_SignInPanel", kBlue, Color::white(), bold),
                                AdLabel("Get2HuiBut", spentEdge, spent, bold),
                            });
}

// A button face with a bold word on it.
SpriteSpec Label(const char* name, int w, int h, std::string word, Color colour, engine::Font& bold) {
    return {"Common", name, w, h, {}, [colour, word, &bold](Painter& p) {
                DrawButton(p, colour);
                DrawWord(p, bold, word, Color::white(), Darker(colour, 0.55f));
            }};
}

// The tens of the task table's gold rewards past 99: a reward shows as its tens (one digit or
// more) and its units, so each such tens needs a number of its own. A test checks the table
// against this list.
const int kRewardTens[] = {10, 12, 15, 18, 20, 25, 30, 35, 40, 45, 50, 60, 65, 70, 75, 80, 90, 100};

// The side of a prize picture in the prize pop-up, at the reference size.
constexpr int kPrizeSize = 360;

// The tasks screen: the box closed and open, its claim label lit and dim, the claim buttons
// and the numbers of the rewards' tens.
void AddTaskSprites(std::vector<SpriteSpec>& list, engine::Font& bold) {
    list.push_back({"Common", "Close_TaskPanel", 128, 128, {}, [](Painter& p) { DrawChest(p, false); }});
    list.push_back({"Common", "Open_TaskPanel", 128, 128, {}, [](Painter& p) { DrawChest(p, true); }});
    list.push_back(Label("LiangGet", 140, 56, "GET", kGreen, bold));
    list.push_back(Label("AnGet", 140, 56, "GET", kGrey, bold));
    list.push_back(Button("use_TaskPanel", kGreen));
    list.push_back(Button("unuse_TaskPanel", kGrey));
    for (int tens : kRewardTens) {
        const std::string number = std::to_string(tens);
        const int width = 44 * static_cast<int>(number.size()) + 20;
        list.push_back(Word(number, width, 96, number, kGold, kOutline, bold));
        list.push_back(Word(number + "_an", width, 96, number, kGrey, Hex(0x616161), bold));
    }
}

} // namespace

std::vector<SpriteSpec> Catalogue(engine::Font& bold) {
    std::vector<SpriteSpec> list = {
        Button("ButtonOrange", kOrange),
        Button("ButtonBlue", kBlue),
        Button("ButtonGrey", kGrey),
        Button("ButtonGreen", kGreen),
        Button("Button_ShopPanel", kGrey),
        Button("Button1_ShopPanel", kOrange),
        Button("Tap1", kBlue),
        Button("Tap2", kCard),
        Button("AggresiveButton", kRed),
        Button("NormalButton", kBlue),
        Button("HomePaneUpgradeButtonYellow", kYellow),
        {"Common", "on_SettingPanel", 176, 96, {}, [](Painter& p) { DrawSwitch(p, true); }},
        {"Common", "off_SettingPanel", 176, 96, {}, [](Painter& p) { DrawSwitch(p, false); }},
        {"Common", "Vibrate_SettingPanel", 128, 128, {}, [](Painter& p) { DrawVibration(p, kOrange); }},
        Card("Panel", kCard, Hex(0xE3CFB2)),
        Card("PanelDark", Hex(0x37474F), Hex(0x263238)),
        {"Common",
         "White",
         8,
         8,
         {2, 2, 2, 2},
         [](Painter& p) { p.Fill([](Vector2) { return -1.f; }, Color::white()); }},
        Icon("Coin", Symbol::Coin, kGold),
        Icon("LiangCoin", Symbol::Coin, kGold),
        Icon("AnCoin", Symbol::Coin, kGrey),
        Icon("Coin_GetPanel", Symbol::Coin, kGold),
        Icon("Gift", Symbol::Gift, kRed),
        Icon("lock", Symbol::Lock, kGrey),
        Icon("Star", Symbol::Star, kGold),
        Icon("Clock", Symbol::Clock, kBlue),
        Icon("Task", Symbol::TaskList, kOrange),
        Icon("Setting", Symbol::Gear, kGrey),
        Icon("Shop", Symbol::ShopBag, kOrange),
        Icon("Draw", Symbol::Wheel, kGold),
        Icon("HomePanelUpgradeButtonADICON", Symbol::AdPlay, kBlue),
        Icon("AdPlay", Symbol::AdPlay, kBlue),
        Icon("Close", Symbol::Close, kRed),
        Icon("Dot", Symbol::Dot, kRed),
        Icon("CheckImage", Symbol::Check, kGreen),
        Icon("GuangImg", Symbol::Glow, Hex(0xFFF3B0)),
        Icon("Sound", Symbol::Speaker, kOrange),
        Icon("Music", Symbol::Music, kOrange),
        Icon("Unlock_ShopPanel", Symbol::Lock, kGold),
        Icon("Unlock2_ShopPanel", Symbol::Lock, kGrey),
        Word("good _", 420, 128, "GOOD", kGreen, Hex(0x1B5E20), bold),
        Word("great _", 420, 128, "GREAT", kBlue, Hex(0x0D47A1), bold),
        Word("Excellent _", 420, 128, "EXCELLENT", Hex(0xAB47BC), Hex(0x4A148C), bold),
        Word("perfect _", 420, 128, "PERFECT", kGold, kOutline, bold),
        Word("LevelComplete", 560, 128, "LEVEL COMPLETE", kGold, kOutline, bold),
        Word("SweetsComplete", 560, 128, "SWEETS COMPLETE", Hex(0xF48FB1), Hex(0x880E4F), bold),
        Word("Colon", 32, 96, ":", kGold, kOutline, bold),
    };
    AddDailyRewardSprites(list, bold);
    for (int d = 0; d <= 9; ++d) {
        std::string digit = std::to_string(d);
        list.push_back(Word(digit, 64, 96, digit, kGold, kOutline, bold));
        list.push_back(Word(digit + "_an", 64, 96, digit, kGrey, Hex(0x616161), bold));
        list.push_back(Word(digit + "_RelifePanel", 96, 128, digit, Color::white(), kOrange, bold));
    }
    for (const char* price : {"500", "1000", "1500", "2000"}) {
        list.push_back(Word(price, 160, 72, price, kGold, kOutline, bold));
        list.push_back(Word(std::string(price) + "_An", 160, 72, price, kGrey, Hex(0x616161), bold));
    }
    for (int level = 1; level <= 5; ++level) {
        list.push_back(
            {"Common", "JD" + std::to_string(level), 360, 48, {}, [level](Painter& p) { DrawHoldBar(p, level); }});
    }
    // The prize pop-up shows a won knife or item at its native size: the same pictures drawn
    // large enough to fill its card.
    for (int i = 0; i < 36; ++i) {
        list.push_back({"Weapons", "Knife" + std::to_string(i), 128, 128, {}, [i](Painter& p) { DrawWeapon(p, i); }});
        list.push_back({"Items", "Fruit" + std::to_string(i), 128, 128, {}, [i](Painter& p) { DrawItem(p, i); }});
        list.push_back(
            {"Prizes", "Knife" + std::to_string(i), kPrizeSize, kPrizeSize, {}, [i](Painter& p) { DrawWeapon(p, i); }});
        list.push_back(
            {"Prizes", "Fruit" + std::to_string(i), kPrizeSize, kPrizeSize, {}, [i](Painter& p) { DrawItem(p, i); }});
    }
    AddTaskSprites(list, bold);
    return list;
}

std::vector<SpriteSpec> BundleCatalogue() {
    return {{"ui", "GuideHand", 128, 160, {}, DrawPointingHand}, {"ui", "SpeedMark", 88, 80, {}, DrawSpeedMark}};
}

} // namespace spritegen

// Every task of the task table can be finished with what the game ships: the item templates
// and their tags, the level table and the weapon table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/Fruit.h"
#include "gameplay/TemplateLoad.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

class TaskWordsTest : public test::PlaySceneTest {
protected:
    TaskWordsTest() { StartPlay(); }

    // The tag of a shipped template; empty when it does not load.
    std::string TagOf(const std::string& name) {
        std::shared_ptr<const engine::Template> form = LoadTemplate(*m_Loader, name);
        engine::GameObject* copy = form ? form->Instantiate() : nullptr;
        if (!copy) return {};
        std::string tag = copy->GetComponent<FruitItemRootObj>() ? copy->tag() : std::string();
        engine::Object::Destroy(copy);
        return tag;
    }
    static bool CutTag(const std::string& tag) { return tag == "Fruit" || tag == "Special"; }

    // Some level of the table of this type text, or any type when empty, whose number passes.
    bool SomeLevel(const std::string& type, const std::function<bool(int)>& number) const {
        for (const auto& level : *Player().m_LevelInfoList)
            if ((type.empty() || level->GetType() == type) && number(level->GetLevel())) return true;
        return false;
    }
    // An item of the item table that the row places (its kind has levels) and the rays cut.
    bool CuttableItem(const std::function<bool(const FruitInfo&)>& wanted) {
        for (const auto& item : *Player().m_FruitInfoList)
            if (wanted(*item) && CutTag(TagOf(item->GetFruitName())) &&
                SomeLevel(item->GetType(), [](int) { return true; }))
                return true;
        return false;
    }
    // Gold levels place "Shousi" items, or "Chocolate" ones on every eighth level.
    bool GoldItemsOf(const std::string& word) {
        for (const char* suffix : {"1", "2", "3"})
            if (TagOf(word + suffix) != "Fruit") return false;
        const bool chocolate = word == "Chocolate";
        return SomeLevel("Gold", [chocolate](int level) { return (level % 8 == 0) == chocolate; });
    }

    std::shared_ptr<ResLoader> m_Loader = ResLoader::Allocate("task words");
};

TEST_F(TaskWordsTest, EveryTaskWordCanBeMetByTheShippedTemplatesAndTables) {
    const std::map<std::string, std::function<bool(const TaskInfo&)>> metBy = {
        {"Fruit", [&](const TaskInfo&) { return CuttableItem([](const FruitInfo&) { return true; }); }},
        {"Item", [&](const TaskInfo&) { return CuttableItem([](const FruitInfo&) { return true; }); }},
        {"Shousi", [&](const TaskInfo&) { return GoldItemsOf("Shousi"); }},
        {"Chocolate", [&](const TaskInfo&) { return GoldItemsOf("Chocolate"); }},
        // Counted after the win of a level by its number alone.
        {"ShousiLevel",
         [&](const TaskInfo&) { return SomeLevel("", [](int won) { return won % 4 == 0 && won % 8 != 0; }); }},
        {"ChocolateLevel", [&](const TaskInfo&) { return SomeLevel("", [](int won) { return won % 8 == 0; }); }},
        {"WeaponItem",
         [&](const TaskInfo& task) {
             return task.GetWeaponId() >= 0 && task.GetWeaponId() < Player().GetAllWeaponCount();
         }},
        {"Special",
         [&](const TaskInfo&) {
             return TagOf("Special") == "Special" &&
                    CuttableItem([&](const FruitInfo& item) { return TagOf(item.GetFruitName()) == "Special"; });
         }},
        // The road's top speed level and the success screen's claims, whatever the data.
        {"MaxSpeed", [](const TaskInfo&) { return true; }},
        {"Gold", [](const TaskInfo&) { return true; }},
    };
    ASSERT_FALSE(Player().m_TaskInfoList->empty());
    for (const auto& task : *Player().m_TaskInfoList) {
        const std::string& word = task->GetCollect();
        SCOPED_TRACE("task " + std::to_string(task->GetIndex()) + ": " + word);
        const auto rule = metBy.find(word);
        if (rule != metBy.end()) {
            EXPECT_TRUE(rule->second(*task));
        } else {
            // Any other word is an item's template name, counted when that item is cut.
            EXPECT_TRUE(CuttableItem([&](const FruitInfo& item) { return item.GetFruitName() == word; }));
        }
        EXPECT_GT(task->GetCount(), 0);
    }
}

} // namespace
} // namespace QX

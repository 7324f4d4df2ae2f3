/*
 * Checks that records can be written as XML and read back, using the same kind of static Fields
 * list that names each member. Each member becomes an element, list entries are wrapped in Item,
 * and the root name is given by the caller on both sides. Missing elements leave the member's
 * initializer in place, and documents that do not fit throw RecordError.
 */
#include "engine/codec/Xml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct App {
    std::string name;
    int rank = 9;
    double score = 0.5;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("name", self.name);
        field("rank", self.rank);
        field("score", self.score);
    }
};

struct AppList {
    std::string title = "untitled";
    bool enabled = false;
    std::vector<App> apps;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("title", self.title);
        field("enabled", self.enabled);
        field("apps", self.apps);
    }
};

TEST(XmlRecord, RoundTripAndDefaults) {
    AppList list;
    list.enabled = true;
    // The name holds characters that XML reserves, so it survives only if it is escaped on writing
    // and unescaped on reading.
    list.apps = {App{"One & <two>", 1, 2.25}, App{"Three", 3, -1}};
    AppList back = XmlRecord::FromText<AppList>(XmlRecord::ToText("AppList", list), "AppList");
    EXPECT_TRUE(back.enabled);
    EXPECT_EQ(back.title, "untitled");
    ASSERT_EQ(back.apps.size(), 2u);
    EXPECT_EQ(back.apps[0].name, "One & <two>");
    EXPECT_DOUBLE_EQ(back.apps[0].score, 2.25);
    EXPECT_EQ(back.apps[1].rank, 3);

    AppList sparse = XmlRecord::FromText<AppList>(
        "<AppList><unknown>1</unknown><apps><Item><name>x</name></Item></apps></AppList>", "AppList");
    ASSERT_EQ(sparse.apps.size(), 1u);
    EXPECT_EQ(sparse.apps[0].rank, 9);
}

TEST(XmlRecord, BadDocumentsAreRefused) {
    // In order: a tag never closed, no document, another root name, a word that is no bool, and a
    // number with trailing text, which must not be read as 12.
    for (const char* text : {"<AppList><title>x</AppList>", "", "<Other/>", "<AppList><enabled>yes</enabled></AppList>",
                             "<AppList><apps><Item><rank>12x</rank></Item></apps></AppList>"})
        EXPECT_THROW(XmlRecord::FromText<AppList>(text, "AppList"), RecordError) << text;
}

} // namespace
} // namespace engine

/*
 * Checks how records become JSON text and come back, including what happens when the text does not
 * match the record. Each struct lists its members once in a static Fields, and JsonRecord goes
 * through that list both to write and to read. Reading starts from a default-constructed record
 * and overwrites what the text supplies, so the initializers below are part of the expected
 * results. Without a callback a value that does not fit throws RecordError; with one, the field's
 * path is reported and reading goes on.
 */
#include "engine/codec/JsonRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// The gap between the values matters: Stone must be written as 3, its underlying number, and not
// as its position 1.
enum class Kind { Fruit = 0, Stone = 3 };

// The defaults differ from zero and the empty string, so a test can tell a member that kept its
// initializer from one that was cleared.
struct Cell {
    int m_Id = 7;
    std::string m_Name = "cell";
    // Self is a template parameter so that the same list works for a const record being written
    // and a mutable one being read. The strings are the JSON keys, and the order of the calls is
    // the order of the output.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_Name", self.m_Name);
    }
};

struct Group {
    std::vector<Cell> m_Cells;
    std::vector<std::vector<int>> m_Grid;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Cells", self.m_Cells);
        field("m_Grid", self.m_Grid);
    }
};

struct Player {
    int m_Level = 1;
    std::int64_t m_Gold = 100;
    bool m_Sound = true;
    float m_Speed = 1.5f;
    Kind m_Kind = Kind::Fruit;
    // An unset optional is written as null and does not drop its key.
    std::optional<std::string> m_Nick;
    Cell m_Best;
    std::vector<Group> m_Groups;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Level", self.m_Level);
        field("m_Gold", self.m_Gold);
        field("m_Sound", self.m_Sound);
        field("m_Speed", self.m_Speed);
        field("m_Kind", self.m_Kind);
        field("m_Nick", self.m_Nick);
        field("m_Best", self.m_Best);
        field("m_Groups", self.m_Groups);
    }
};

TEST(JsonRecord, NestedListsRoundTrip) {
    Player player;
    player.m_Level = 42;
    // Larger than 32 bits can hold, so narrowing anywhere on the way would change it.
    player.m_Gold = 9'000'000'000;
    player.m_Kind = Kind::Stone;
    player.m_Nick = "chop";
    // The empty inner list and the empty second Group must come back in their places and not be
    // dropped.
    player.m_Groups = {Group{{Cell{1, "a"}, Cell{2, "b"}}, {{1, 2}, {}, {3}}}, Group{}};
    std::string text = JsonRecord::ToText(player);
    Player back = JsonRecord::FromText<Player>(text);
    EXPECT_EQ(back.m_Level, 42);
    EXPECT_EQ(back.m_Gold, 9'000'000'000);
    EXPECT_EQ(back.m_Kind, Kind::Stone);
    EXPECT_EQ(back.m_Nick, "chop");
    ASSERT_EQ(back.m_Groups.size(), 2u);
    ASSERT_EQ(back.m_Groups[0].m_Cells.size(), 2u);
    EXPECT_EQ(back.m_Groups[0].m_Cells[1].m_Name, "b");
    EXPECT_EQ(back.m_Groups[0].m_Grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    EXPECT_TRUE(back.m_Groups[1].m_Cells.empty());
    EXPECT_EQ(JsonRecord::ToJson(player)["m_Kind"], 3);
    EXPECT_TRUE(JsonRecord::ToJson(Player{})["m_Nick"].is_null());
}

TEST(JsonRecord, MissingKeysKeepConstructorValuesAndUnknownKeysAreSkipped) {
    // Text that lacks most keys and has some that no record lists. The unknown m_Removed holds a
    // nested array and object, which must be passed over whole, and m_Extra shows that the same
    // holds inside list elements.
    Player back =
        JsonRecord::FromText<Player>(R"({"m_Level": 5, "m_Removed": [1, {"x": 2}], "m_Best": {"m_Name": "only name"},
                                                  "m_Groups": [{"m_Cells": [{"m_Extra": true}]}]})");
    EXPECT_EQ(back.m_Level, 5);
    EXPECT_EQ(back.m_Gold, 100);
    EXPECT_TRUE(back.m_Sound);
    EXPECT_FLOAT_EQ(back.m_Speed, 1.5f);
    EXPECT_EQ(back.m_Best.m_Id, 7);
    EXPECT_EQ(back.m_Best.m_Name, "only name");
    ASSERT_EQ(back.m_Groups.size(), 1u);
    ASSERT_EQ(back.m_Groups[0].m_Cells.size(), 1u);
    EXPECT_EQ(back.m_Groups[0].m_Cells[0].m_Id, 7);
    EXPECT_EQ(back.m_Groups[0].m_Cells[0].m_Name, "cell");
}

TEST(JsonRecord, ValuesOfTheWrongKindAreRefusedWithTheFieldName) {
    struct Case {
        const char* json;
        const char* field;
    };
    // A number in quotes is not a number, 3000000000 is above the int limit of 2147483647, 1.5
    // would lose its fraction, and 1e30 is past 64 bits. The last two rows fail before any field
    // is reached, so their messages name the problem instead.
    const Case cases[] = {
        {R"({"m_Level": "5"})", "m_Level"},
        {R"({"m_Level": 3000000000})", "m_Level"},
        {R"({"m_Level": 1.5})", "m_Level"},
        {R"({"m_Sound": 2})", "m_Sound"},
        {R"({"m_Sound": "true"})", "m_Sound"},
        {R"({"m_Gold": 1e30})", "m_Gold"},
        {R"({"m_Groups": {"m_Cells": []}})", "m_Groups"},
        {R"({"m_Groups": [{"m_Cells": [{"m_Id": "x"}]}]})", "m_Id"},
        {R"([1, 2])", "object"},
        {R"({"m_Level": )", "not JSON"},
    };
    for (const auto& c : cases) {
        try {
            JsonRecord::FromText<Player>(c.json);
            // Reached only if nothing was thrown. ADD_FAILURE lets the loop go on to the remaining
            // cases.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(JsonRecord, ReadsWhatOtherWritersOfTheFormPlausiblyWrote) {
    // Whole numbers written with a fraction point are accepted for integers and enums, 0 and 1 for
    // a bool, and null for a string. Compare 1.5 and 2, which are refused for the same members
    // above.
    Player back = JsonRecord::FromText<Player>(R"({"m_Level": 3.0, "m_Gold": -2.0, "m_Sound": 0, "m_Kind": 3.0,
                                                  "m_Best": {"m_Id": 1, "m_Name": null},
                                                  "m_Groups": [{"m_Cells": [{"m_Id": 2.0}], "m_Grid": [[1.0, 2]]}]})");
    EXPECT_EQ(back.m_Level, 3);
    EXPECT_EQ(back.m_Gold, -2);
    EXPECT_FALSE(back.m_Sound);
    EXPECT_EQ(back.m_Kind, Kind::Stone);
    // An explicit null empties the string, unlike a missing key, which would have left "cell".
    EXPECT_EQ(back.m_Best.m_Name, "");
    EXPECT_EQ(back.m_Groups.at(0).m_Cells.at(0).m_Id, 2);
    EXPECT_EQ(back.m_Groups.at(0).m_Grid, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_TRUE(JsonRecord::FromText<Player>(R"({"m_Sound": 1})").m_Sound);
}

TEST(JsonRecord, WithASkippedCallbackAFieldThatDoesNotFitKeepsItsValueAndTheRestIsRead) {
    std::vector<std::string> skipped;
    // Collects just the field paths; the second argument is not compared.
    const JsonRecord::Skipped note = [&skipped](const std::string& field, const std::string&) {
        skipped.push_back(field);
    };
    // Every misfit has good values after it, so the test also shows that reading resumes at the
    // right place, inside objects as well as lists.
    Player back = JsonRecord::FromText<Player>(R"({"m_Level": "five", "m_Gold": 7, "m_Sound": 2,
                                                  "m_Best": {"m_Id": [], "m_Name": "best"},
                                                  "m_Groups": [{"m_Cells": [{"m_Id": 1}, {"m_Id": 2, "m_Name": 3}, 7, {"m_Id": 4}]},
                                                               {"m_Grid": [[1], ["x", 2]]}]})",
                                               note);
    EXPECT_EQ(back.m_Level, 1) << "the constructor's value";
    EXPECT_EQ(back.m_Gold, 7);
    EXPECT_TRUE(back.m_Sound);
    EXPECT_EQ(back.m_Best.m_Id, 7);
    EXPECT_EQ(back.m_Best.m_Name, "best");
    ASSERT_EQ(back.m_Groups.size(), 2u);
    ASSERT_EQ(back.m_Groups[0].m_Cells.size(), 4u) << "an element that is no record keeps its place";
    EXPECT_EQ(back.m_Groups[0].m_Cells[1].m_Id, 2);
    EXPECT_EQ(back.m_Groups[0].m_Cells[1].m_Name, "cell");
    EXPECT_EQ(back.m_Groups[0].m_Cells[2].m_Id, 7) << "as the record's constructor leaves it";
    EXPECT_EQ(back.m_Groups[0].m_Cells[3].m_Id, 4) << "and the elements after it are read";
    // The "x" cannot be read as an int, so its slot stays at 0 and the 2 after it keeps index 1.
    // Dropping the slot would shift later elements.
    EXPECT_EQ(back.m_Groups[1].m_Grid, (std::vector<std::vector<int>>{{1}, {0, 2}}));
    // Paths are reported in reading order, with dots for members and zero-based indexes for
    // elements. Keys that are merely absent, such as m_Kind, are not reported.
    EXPECT_EQ(skipped, (std::vector<std::string>{"m_Level", "m_Sound", "m_Best.m_Id", "m_Groups[0].m_Cells[1].m_Name",
                                                 "m_Groups[0].m_Cells[2]", "m_Groups[1].m_Grid[1][0]"}));
    EXPECT_THROW(JsonRecord::FromText<Player>("[]", note), RecordError) << "a document that is no record at all";
}

// The names run against the alphabet on purpose: a writer that sorted its keys would put m_Alpha
// first and fail the exact text comparison.
struct Shelf {
    std::shared_ptr<Cell> m_Zeta;
    std::vector<std::shared_ptr<Cell>> m_Alpha;
    std::shared_ptr<Cell> m_Empty;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Zeta", self.m_Zeta);
        field("m_Alpha", self.m_Alpha);
        field("m_Empty", self.m_Empty);
    }
};

TEST(JsonRecord, FieldsAreWrittenInTheirOwnOrderAndSharedRecordsInFull) {
    Shelf shelf;
    shelf.m_Zeta = std::make_shared<Cell>(Cell{4, "kiwi"});
    // The same Cell is held twice, and the second slot is null. JSON has no references, so the
    // Cell is written out at both places.
    shelf.m_Alpha = {shelf.m_Zeta, nullptr};
    std::string text = JsonRecord::ToText(shelf);
    EXPECT_EQ(text,
              R"({"m_Zeta":{"m_Id":4,"m_Name":"kiwi"},"m_Alpha":[{"m_Id":4,"m_Name":"kiwi"},null],"m_Empty":null})");

    Shelf back = JsonRecord::FromText<Shelf>(text);
    ASSERT_TRUE(back.m_Zeta);
    ASSERT_EQ(back.m_Alpha.size(), 2u);
    ASSERT_TRUE(back.m_Alpha[0]);
    EXPECT_EQ(back.m_Alpha[0]->m_Name, "kiwi");
    EXPECT_NE(back.m_Alpha[0], back.m_Zeta) << "each place in the text reads as an object of its own";
    EXPECT_FALSE(back.m_Alpha[1]);
    EXPECT_FALSE(back.m_Empty);

    std::vector<std::string> skipped;
    back = JsonRecord::FromText<Shelf>(
        R"({"m_Alpha": [7, {"m_Id": 4}, "x"]})",
        [&skipped](const std::string& field, const std::string&) { skipped.push_back(field); });
    ASSERT_EQ(back.m_Alpha.size(), 3u);
    // A plain Cell in a list falls back to its defaults when skipped, but a shared one stays a
    // null pointer. Both keep their index.
    EXPECT_FALSE(back.m_Alpha[0]) << "a shared record that is a number reads as none";
    ASSERT_TRUE(back.m_Alpha[1]);
    EXPECT_EQ(back.m_Alpha[1]->m_Id, 4);
    EXPECT_FALSE(back.m_Alpha[2]);
    EXPECT_EQ(skipped, (std::vector<std::string>{"m_Alpha[0]", "m_Alpha[2]"}));
}

} // namespace
} // namespace engine

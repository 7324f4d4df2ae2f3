/*
 * Checks the clip list of an audio asset: reading a number from a clip's name, adding and finding
 * clips by name, and sorting by those numbers. The clips are tiny silent ones, since just their
 * names matter here.
 */
#include "framework/AudioClipData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QX {
namespace {

AudioClipData::Clip ClipNamed(const std::string& name) { return engine::AudioClip::FromSamples(name, {0, 0}, 1, 8000); }

std::vector<std::string> NamesOf(const AudioClipData& data) {
    std::vector<std::string> names;
    for (const auto& clip : data.audioClipList()) names.push_back(clip->name());
    return names;
}

TEST(AudioClipDataTest, TheNumberIsTheIntegerAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        std::int32_t number;
    };
    // A name without an underscore gives -1. Otherwise the text after the last underscore is
    // parsed, with a sign and surrounding spaces allowed, so "chop_a_12" gives 12.
    for (const Case& c : {Case{"chop", -1}, Case{"", -1}, Case{"chop_3", 3}, Case{"chop_a_12", 12}, Case{"chop_007", 7},
                          Case{"chop_-4", -4}, Case{"chop_ 5 ", 5}})
        EXPECT_EQ(AudioClipData::GetNumFromFileName(c.name), c.number) << c.name;
    // Once there is an underscore, the rest must be a whole number that fits 32 bits. "chop_3_"
    // fails because nothing follows its last underscore.
    for (const char* notANumber : {"chop_", "chop_x", "chop_3.5", "chop_3_", "chop_99999999999"})
        EXPECT_THROW(AudioClipData::GetNumFromFileName(notANumber), std::invalid_argument) << notANumber;
}

TEST(AudioClipDataTest, ClipsAreListedOncePerNameAndFoundByName) {
    AudioClipData data;
    EXPECT_TRUE(data.isEmpty());
    EXPECT_THROW(data.GetRandomClip(), std::out_of_range);
    // Clips stored with the asset are found by the map built on the first lookup.
    data.m_AudioClips = {ClipNamed("stored_1")};
    EXPECT_EQ(data.Find("stored_1"), data.m_AudioClips[0]);
    // This miss comes after the map was built. The same name must be found once its clip has been
    // added below.
    EXPECT_EQ(data.Find("hit_1"), nullptr);
    data.ClearAllData();
    EXPECT_TRUE(data.isEmpty());
    const AudioClipData::Clip first = ClipNamed("hit_1");
    data.AddAudioClip(first);
    // A different object under a name already listed is dropped, so Find still returns the first.
    // A null clip is ignored as well.
    data.AddAudioClip(ClipNamed("hit_1"));
    data.AddAudioClip(nullptr);
    data.AddAudioClip(ClipNamed("hit_2"));
    EXPECT_EQ(NamesOf(data), (std::vector<std::string>{"hit_1", "hit_2"}));
    EXPECT_EQ(data.Find("hit_1"), first);
    EXPECT_EQ(data.Find(""), nullptr);
    EXPECT_EQ(data.GetAudioClip(1)->name(), "hit_2");
    EXPECT_THROW(data.GetAudioClip(2), std::out_of_range);
    EXPECT_THROW(data.GetAudioClip(-1), std::out_of_range);
    const std::string picked = data.GetRandomClip()->name();
    EXPECT_TRUE(picked == "hit_1" || picked == "hit_2");
}

TEST(AudioClipDataTest, SortingFollowsTheNumbersInTheNames) {
    AudioClipData data;
    for (const char* name : {"hit_10", "hit_2", "hit_1"}) data.AddAudioClip(ClipNamed(name));
    data.SortAsFileName();
    // Sorted as text, "hit_10" would come before "hit_2".
    EXPECT_EQ(NamesOf(data), (std::vector<std::string>{"hit_1", "hit_2", "hit_10"}));
    EXPECT_EQ(AudioClipData::AudioClipComparor(ClipNamed("a_5"), ClipNamed("plain")), 0);
    // The comparison returns the difference of the numbers, 5 - 2 = 3, whatever the prefixes are.
    // A name without a number compares as equal.
    EXPECT_EQ(AudioClipData::AudioClipComparor(ClipNamed("a_5"), ClipNamed("b_2")), 3);
}

} // namespace
} // namespace QX

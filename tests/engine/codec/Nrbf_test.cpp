/*
 * Exercises the reader and writer of the .NET binary object format on graphs built in memory and
 * on streams put together byte by byte. Unit and Root build the graph for the round trip, the
 * layout check and the truncations. Stream supplies the fixed opening for hand-written records,
 * and RootOver adds a root class whose member refers to whatever its callback appends. Refusals
 * are NrbfError, and the tables mostly compare part of the message too, so that a stream is
 * refused for the reason it was built for.
 */
#include "engine/codec/Nrbf.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::nrbf {
namespace {

// A graph of the bundle index's shape: a root with a string, two class arrays and an Int64,
// elements with a nullable string array.
ClassObject Unit(std::string name, std::vector<std::string> depends) {
    ClassObject unit{"QX.ABUnit", {}};
    // Stays the null value when there are no dependencies, so the member is written as null and
    // not as an empty array. The round trip relies on this for "ui".
    Value dependsValue;
    if (!depends.empty()) {
        auto array = std::make_shared<ArrayObject>();
        array->elementType = MemberType::String();
        for (auto& d : depends) array->elements.emplace_back(d);
        dependsValue = ArrayPtr(array);
    }
    // The member order is the order in the stream. The layout test searches for the class name
    // followed by the byte 4, the count of these members, so adding one here means changing that
    // byte there.
    unit.members = {{"abName", MemberType::String(), name},
                    {"abDepends", MemberType::StringArray(), dependsValue},
                    {"buildTime", MemberType::Of(PrimitiveType::Int64), Primitive::Int64(638000000000000000)},
                    {"fileSize", MemberType::Of(PrimitiveType::Int32), Primitive::Int32(1234)}};
    return unit;
}

ClassObject Root() {
    auto units = std::make_shared<ArrayObject>();
    units->elementType = MemberType::Class("QX.ABUnit");
    // Covers three kinds of element: a unit with a null array, a unit with two names, and a null
    // in place of a unit.
    units->elements = {ClassPtr(std::make_shared<ClassObject>(Unit("ui", {}))),
                       ClassPtr(std::make_shared<ClassObject>(Unit("sound", {"ui", "fx"}))), std::monostate{}};
    return ClassObject{"QX.AssetDataPackage+SerializeData",
                       {{"m_Key", MemberType::String(), std::string("ui")},
                        {"m_ABUnitArray", MemberType::Class("QX.ABUnit[]"), ArrayPtr(units)},
                        {"m_BuildTime", MemberType::Of(PrimitiveType::Int64), Primitive::Int64(-5)}}};
}

// Expects a member that was found; std::get throws if it holds something other than a string.
const std::string& Text(const Value* value) { return std::get<std::string>(*value); }

TEST(Nrbf, GraphRoundTrips) {
    Bytes bytes = Write(Root(), "lib");
    ClassPtr root = Read(bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className, "QX.AssetDataPackage+SerializeData");
    EXPECT_EQ(Text(root->Find("m_Key")), "ui");
    // A negative number shows that the sign survives the trip.
    EXPECT_EQ(std::get<Primitive>(*root->Find("m_BuildTime")), Primitive::Int64(-5));
    const auto& units = std::get<ArrayPtr>(*root->Find("m_ABUnitArray"))->elements;
    ASSERT_EQ(units.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(units[2]));
    const auto& sound = *std::get<ClassPtr>(units[1]);
    EXPECT_EQ(sound.className, "QX.ABUnit");
    EXPECT_EQ(Text(sound.Find("abName")), "sound");
    auto depends = std::get<ArrayPtr>(*sound.Find("abDepends"));
    ASSERT_EQ(depends->elements.size(), 2u);
    EXPECT_EQ(std::get<std::string>(depends->elements[1]), "fx");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*std::get<ClassPtr>(units[0])->Find("abDepends")));
    EXPECT_EQ(std::get<Primitive>(*sound.Find("fileSize")), Primitive::Int32(1234));
}

TEST(Nrbf, WriterEmitsTheStandardLayout) {
    Bytes bytes = Write(Root(), "lib");
    // Header (root 1, header -1, version 1.0), library 2 "lib", then the root class record.
    const Bytes prefix = {0x00, 1,    0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,   0,    0, 0, 0, 0, 0,
                          0,    0x0C, 2, 0, 0, 0,    3,    'l',  'i',  'b', 0x05, 1, 0, 0, 0, 33};
    // An assertion that stops the test, because the next line takes that many bytes from the
    // front. The last prefix byte, 33, is the length of the root's class name.
    ASSERT_GE(bytes.size(), prefix.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(prefix.size())), prefix);
    EXPECT_EQ(bytes.back(), 0x0B);
    // The second unit reuses the first one's metadata.
    std::string text = ToText(bytes);
    // Searching from the front and from the back must find the same spot, so name plus member
    // count occurs once. A second full class record for "sound" would give two.
    EXPECT_EQ(text.find("QX.ABUnit\x04"), text.rfind("QX.ABUnit\x04"));
}

TEST(Nrbf, EveryTruncationIsRefused) {
    Bytes bytes = Write(Root(), "lib");
    // Starts with no bytes at all and ends with only the closing byte cut off, so each read past
    // the end has to be noticed.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Read(ByteView(bytes.data(), size)), NrbfError) << "size " << size;
}

// Hand-made hostile streams; each starts with a valid header and library.
Bytes Stream(std::initializer_list<std::uint8_t> records) {
    // The library gets id 2, which the class records below name as theirs. Library and object ids
    // are separate: RootOver uses 2 for an object as well.
    Bytes bytes = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0C, 2, 0, 0, 0, 1, 'l'};
    for (std::uint8_t b : records) bytes.push_back(b);
    return bytes;
}

TEST(Nrbf, HostileStreamsAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // Lengths are what these streams mostly lie about. The string claims 0xFF 0xFF 0x03, which is
    // 127 + 127*128 + 3*16384 = 65535 bytes, and has one. The array of nulls is consistent in
    // itself, since one short run record covers 2147483647 elements, so comparing the length with
    // the bytes left would not be a fair test and a limit on array length must catch it.
    const Case cases[] = {
        {"class member refers to itself",
         Stream({0x05, 1, 0, 0, 0, 1, 'C', 1, 0, 0, 0, 1, 'm', 0x02, 2, 0, 0, 0, 0x09, 1, 0, 0, 0, 0x0B}), "cycle"},
        {"reference to nothing",
         Stream({0x05, 1, 0, 0, 0, 1, 'C', 1, 0, 0, 0, 1, 'm', 0x02, 2, 0, 0, 0, 0x09, 9, 0, 0, 0, 0x0B}),
         "missing object"},
        {"member count beyond the bytes", Stream({0x05, 1, 0, 0, 0, 1, 'C', 0xFF, 0xFF, 0xFF, 0x7F, 0x0B}),
         "larger than the bytes left"},
        {"string longer than the bytes", Stream({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0x03, 'x', 0x0B}), "truncated"},
        {"array of two billion nulls",
         Stream({0x10, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x0E, 0xFF, 0xFF, 0xFF, 0x7F, 0x0B}), "array length"},
        {"null run past the end", Stream({0x10, 1, 0, 0, 0, 2, 0, 0, 0, 0x0D, 3, 0x0B}), "null run"},
        {"unknown record type", Stream({0x2A, 0x0B}), "unknown record type"},
        {"class of an unknown library", Stream({0x05, 1, 0, 0, 0, 1, 'C', 0, 0, 0, 0, 7, 0, 0, 0, 0x0B}),
         "unknown library"},
        {"object id used twice", Stream({0x06, 1, 0, 0, 0, 1, 'a', 0x06, 1, 0, 0, 0, 1, 'b', 0x0B}), "used twice"},
        {"root is a string", Stream({0x06, 1, 0, 0, 0, 1, 'a', 0x0B}), "not a class"},
        {"bytes after the end", Stream({0x05, 1, 0, 0, 0, 1, 'C', 0, 0, 0, 0, 2, 0, 0, 0, 0x0B, 0x00}),
         "after the message end"},
        {"multi-dimensional array", Stream({0x07, 1, 0, 0, 0, 0x00, 2, 0, 0, 0, 0x0B}), "one-dimensional"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const NrbfError& error) {
            // Checking the reason matters, because a mistake in the hand-written bytes would
            // usually be refused too, only for something else.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(Nrbf, DeepInlineNestingIsRefused) {
    // Class C { object m } nested inline a thousand times.
    Bytes bytes = Stream({});
    // Each record stands where the member value of the one before it is expected, which makes the
    // nesting. The ids must differ, so they are spread over two bytes: 1000 becomes 0xE8, 0x03.
    for (int i = 1; i <= 1000; ++i) {
        Bytes record = {0x05,
                        static_cast<std::uint8_t>(i & 0xFF),
                        static_cast<std::uint8_t>(i >> 8),
                        0,
                        0,
                        1,
                        'C',
                        1,
                        0,
                        0,
                        0,
                        1,
                        'm',
                        0x02,
                        2,
                        0,
                        0,
                        0};
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // The null fills the innermost member. With that and the end byte the stream is complete,
    // which leaves the depth as the thing to refuse.
    bytes.push_back(0x0A);
    bytes.push_back(0x0B);
    EXPECT_THROW(Read(bytes), NrbfError);
}

void AppendInt32(Bytes& bytes, std::int32_t value) {
    // Low byte first, as the format stores integers: 15000 gives 98 3A 00 00 in hex. The cast to
    // unsigned keeps the shift free of sign extension.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
}

// Root C { object m } whose m is object id 2, followed by the records `body` appends.
Bytes RootOver(const std::function<void(Bytes&)>& body) {
    // The member is a reference to an object that has not been read yet, so the body must append
    // one with id 2.
    Bytes bytes = Stream({0x05, 1, 0, 0, 0, 1, 'C', 1, 0, 0, 0, 1, 'm', 0x02, 2, 0, 0, 0, 0x09, 2, 0, 0, 0});
    body(bytes);
    bytes.push_back(0x0B);
    return bytes;
}

// An array of 15000 objects of one class D whose one member has a 50000-byte name or type
// name: 200 KB that every object would copy again, 750 MB in all.
Bytes ObjectsCopyingALongName(bool longTypeName) {
    return RootOver([longTypeName](Bytes& bytes) {
        const int count = 15000;
        bytes.push_back(0x10);
        AppendInt32(bytes, 2);
        AppendInt32(bytes, count);
        // Seven bits a byte, lowest first, with the top bit set on all but the last: 80 + 6*128 +
        // 3*16384 = 50000.
        const Bytes longText = {0xD0, 0x86, 0x03}; // 50000 as a string length
        // Only the first object, id 3, spells out the class; the long text goes into its member's
        // name or its member's type name.
        bytes.insert(bytes.end(), {0x05, 3, 0, 0, 0, 1, 'D', 1, 0, 0, 0});
        if (longTypeName) {
            bytes.insert(bytes.end(), {1, 'm', 0x04});
            bytes.insert(bytes.end(), longText.begin(), longText.end());
            bytes.insert(bytes.end(), 50000, 't');
            AppendInt32(bytes, 2);
        } else {
            bytes.insert(bytes.end(), longText.begin(), longText.end());
            bytes.insert(bytes.end(), 50000, 'n');
            bytes.push_back(0x01);
        }
        AppendInt32(bytes, 2);
        bytes.push_back(0x0A);
        // The other objects take 10 bytes each: a tag, their own id from 4 up, id 3 as the source
        // of the class description, and a null member. That keeps the stream near 200 KB while the
        // described class repeats 15000 times.
        for (int i = 1; i < count; ++i) {
            bytes.push_back(0x01);
            AppendInt32(bytes, 3 + i);
            AppendInt32(bytes, 3);
            bytes.push_back(0x0A);
        }
    });
}

TEST(Nrbf, ReferencesCannotBlowTheGraphUp) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        // 200 KB that would expand to 2 GB of string copies.
        {"a 64 KB string referenced 30000 times", RootOver([](Bytes& bytes) {
             bytes.push_back(0x10);
             AppendInt32(bytes, 2);
             AppendInt32(bytes, 30000);
             // The three length bytes are 0 + 0*128 + 4*16384 = 65536, the 64 KB appended next.
             bytes.insert(bytes.end(), {0x06, 3, 0, 0, 0, 0x80, 0x80, 0x04});
             bytes.insert(bytes.end(), 64 * 1024, 'x');
             for (int i = 1; i < 30000; ++i) {
                 bytes.push_back(0x09);
                 AppendInt32(bytes, 3);
             }
         })},
        // Each array holds two references to the one below: 2^40 leaves for whoever walks it.
        {"arrays doubling forty levels deep", RootOver([](Bytes& bytes) {
             // Levels 2 to 41 make forty arrays of two, each pointing at the id above it, and the
             // last pair ends at the string with id 42. There are few objects and under 1 KB of
             // stream, so neither count shows the size; the reader has to weigh an object each
             // time it is referred to.
             for (std::int32_t level = 2; level < 42; ++level) {
                 bytes.push_back(0x10);
                 AppendInt32(bytes, level);
                 AppendInt32(bytes, 2);
                 for (int i = 0; i < 2; ++i) {
                     bytes.push_back(0x09);
                     AppendInt32(bytes, level + 1);
                 }
             }
             bytes.insert(bytes.end(), {0x06, 42, 0, 0, 0, 1, 'x'});
         })},
        {"15000 objects copying a 50000-byte member name", ObjectsCopyingALongName(false)},
        {"15000 objects copying a 50000-byte type name", ObjectsCopyingALongName(true)},
    };
    for (const auto& c : cases) {
        try {
            Read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find("graph too large"), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(Nrbf, SharedStringsAndForwardReferencesResolve) {
    // Root C { string a; string b } where b refers to a's string, and c points forward.
    Bytes bytes = Stream({0x05, 1,    0,    0,    0, 1, 'C', 3,    0,    0, 0, 1, 'a', 1,   'b', 1,    'c',
                          0x01, 0x01, 0x01, 2,    0, 0, 0,   0x06, 3,    0, 0, 0, 2,   'h', 'i', 0x09, 3,
                          0,    0,    0,    0x09, 4, 0, 0,   0,    0x06, 4, 0, 0, 0,   2,   'f', 'w',  0x0B});
    // When c is read, id 4 has not appeared yet, so the reference can be settled only once the
    // later string record is in. b points back to id 3, which is already known.
    ClassPtr root = Read(bytes);
    EXPECT_EQ(Text(root->Find("a")), "hi");
    EXPECT_EQ(Text(root->Find("b")), "hi");
    EXPECT_EQ(Text(root->Find("c")), "fw");
}

} // namespace
} // namespace engine::nrbf

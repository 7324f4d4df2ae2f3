/*
 * Decodes a binary object graph in two passes. The first walks the bytes from front to back,
 * checks the records and stores each object as a node under its id, with references still held as
 * bare ids. The second starts at the root id and turns nodes into Values, which lets a reference
 * point at an object that comes later in the stream. Both throw NrbfError at the first problem.
 * Library and class layout records must come before the records that name their ids, because those
 * are looked up at once.
 */
#include <bit>
#include <cstring>
#include <map>
#include <set>

#include "engine/codec/NrbfRecords.h"

namespace engine::nrbf {
namespace {

// Applied twice, to records nested inside records while reading and to references followed while
// resolving, since both recurse on the call stack. Depth 64 still passes; 65 fails.
constexpr int kMaxDepth = 64;
// Runs of nulls are coded in a few bytes, so an array's length cannot be checked against the
// bytes left alone; these caps bound what a small hostile file can make us allocate.
constexpr std::int64_t kMaxArrayLength = 1 << 20;
constexpr std::int64_t kMaxTotalElements = 1 << 22;
// References let a few bytes stand for a whole subtree again, so the graph as its readers see
// it (every reference expanded) is capped against the input: far above what a written graph
// needs (about ten times its bytes), far below what a hostile one could ask for.
constexpr std::size_t kGraphBytesPerInputByte = 64;
// The floor is 16 MiB and the input's share comes on top, so a 1 MiB input may expand to 16 + 64 =
// 80 MiB.
constexpr std::size_t kGraphBytesFloor = std::size_t{16} << 20;

// An object's id, not yet looked up. The object may come later in the stream or not exist at all,
// which Resolve finds out.
struct Ref {
    std::int32_t id;
};
// A value as read: resolved into a Value once the whole stream is in.
using RawValue = std::variant<std::monostate, Primitive, Ref>;

// What the objects of one class have in common. memberNames and memberTypes run in parallel, and
// objects read from ClassWithId records share one instance.
struct ClassMetadata {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    bool typed = false;
    // What each object of the class copies of it: its class name and every member's name and
    // type name.
    std::size_t copiedTextBytes = 0;
};

// values[i] belongs to member i of the metadata. ReadClassValues adds exactly one value per
// declared member, so Resolve can index all three vectors together.
struct ClassNode {
    std::shared_ptr<const ClassMetadata> metadata;
    std::vector<RawValue> values;
};
struct ArrayNode {
    MemberType elementType;
    std::vector<RawValue> values;
};
using Node = std::variant<std::string, ClassNode, ArrayNode>;

class GraphReader {
public:
    explicit GraphReader(ByteView data)
        : m_Data(data), m_MaxGraphBytes(kGraphBytesFloor + data.size() * kGraphBytesPerInputByte) {}

    ClassPtr Run() {
        if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail("stream does not start with a header");
        std::int32_t rootId = Int32();
        Int32(); // header id
        std::int32_t major = Int32(), minor = Int32();
        if (major != 1 || minor != 0)
            Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            RawValue value = ReadObjectRecord(type, 0);
            // An object record returns a Ref to the node it stored. A bare null or primitive here
            // belongs to nothing and could never be reached from the root.
            if (!std::holds_alternative<Ref>(value)) Fail("a value record outside an object");
        }
        if (m_Position != m_Data.size()) Fail("bytes after the message end");
        Value root = Resolve(rootId, 0);
        auto* object = std::get_if<ClassPtr>(&root);
        if (!object) Fail("the root is not a class");
        return *object;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw NrbfError(why + " (at byte " + std::to_string(m_Position) + ")");
    }

    // Cannot wrap below zero: the position moves only in Little and String, each time after Need
    // has confirmed the bytes.
    std::size_t Left() const { return m_Data.size() - m_Position; }
    void Need(std::size_t count) const {
        if (count > Left())
            Fail("truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(Left()) + " left");
    }
    template <typename T>
    T Little() {
        // The stream is little-endian and its bytes are copied as they stand, so a big-endian
        // build must stop here. The memcpy also copes with values at unaligned positions.
        static_assert(std::endian::native == std::endian::little);
        Need(sizeof(T));
        T value;
        std::memcpy(&value, m_Data.data() + m_Position, sizeof(T));
        m_Position += sizeof(T);
        return value;
    }
    std::uint8_t Byte() { return Little<std::uint8_t>(); }
    std::int32_t Int32() { return Little<std::int32_t>(); }
    // A count that must be covered by at least `each` bytes per item still unread.
    std::int32_t Count(std::size_t each, const char* what) {
        std::int32_t count = Int32();
        if (count < 0) Fail(std::string("negative ") + what);
        if (static_cast<std::size_t>(count) * each > Left()) Fail(std::string(what) + " larger than the bytes left");
        return count;
    }
    std::string String() {
        std::uint32_t size = 0;
        // Seven bits per byte, lowest group first, with the high bit set while more follow: AC 02
        // gives 0x2C + (2 << 7) = 300. A fifth byte uses shift 28; a sixth fails.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length too long");
            std::uint8_t part = Byte();
            size |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        // The length is the stream's own claim, so it is held against the bytes left before the
        // string is allocated. The text is then copied byte for byte, with no check of its
        // encoding.
        Need(size);
        std::string text(reinterpret_cast<const char*>(m_Data.data() + m_Position), size);
        m_Position += size;
        return text;
    }
    RecordType ReadRecordType() {
        std::uint8_t type = Byte();
        if (type > static_cast<std::uint8_t>(RecordType::ArraySingleString))
            Fail("unknown record type " + std::to_string(type));
        return static_cast<RecordType>(type);
    }

    void ReadLibrary() {
        std::int32_t id = Int32();
        String();
        if (!m_Libraries.insert(id).second) Fail("library id used twice");
    }
    void CheckLibrary(std::int32_t id) const {
        if (!m_Libraries.count(id)) Fail("unknown library id " + std::to_string(id));
    }

    PrimitiveType ReadPrimitiveType() {
        // The enum can hold any byte, since its underlying type is fixed, and PrimitiveSize gives
        // 0 for those outside its list. Past this check, the switch in ReadPrimitive has a case
        // for every type it can get.
        auto type = static_cast<PrimitiveType>(Byte());
        if (PrimitiveSize(type) == 0) Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
        return type;
    }
    Primitive ReadPrimitive(PrimitiveType type) {
        Primitive p{type, 0, 0};
        switch (type) {
        case PrimitiveType::Boolean: {
            std::uint8_t b = Byte();
            if (b > 1) Fail("boolean not 0 or 1");
            p.integer = b;
            break;
        }
        case PrimitiveType::Byte: p.integer = Little<std::uint8_t>(); break;
        case PrimitiveType::SByte: p.integer = Little<std::int8_t>(); break;
        case PrimitiveType::Int16: p.integer = Little<std::int16_t>(); break;
        case PrimitiveType::UInt16: p.integer = Little<std::uint16_t>(); break;
        case PrimitiveType::Int32: p.integer = Little<std::int32_t>(); break;
        case PrimitiveType::UInt32: p.integer = Little<std::uint32_t>(); break;
        case PrimitiveType::Int64: p.integer = Little<std::int64_t>(); break;
        // The bits are kept and the sign carries no meaning: the largest UInt64 is stored as -1.
        // UInt32 needs no such cast, because 4294967295 fits in 64 signed bits.
        case PrimitiveType::UInt64: p.integer = static_cast<std::int64_t>(Little<std::uint64_t>()); break;
        case PrimitiveType::Single: p.real = Little<float>(); break;
        case PrimitiveType::Double: p.real = Little<double>(); break;
        }
        return p;
    }

    MemberType ReadTypeInfo(BinaryType binary) {
        MemberType type{binary, PrimitiveType::Int32, {}};
        switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
        case BinaryType::SystemClass: type.className = String(); break;
        case BinaryType::Class:
            type.className = String();
            CheckLibrary(Int32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: Fail("unknown member type " + std::to_string(static_cast<int>(binary)));
        }
        return type;
    }

    void AddNode(std::int32_t id, Node node) {
        if (!m_Nodes.emplace(id, std::move(node)).second) Fail("object id used twice: " + std::to_string(id));
    }

    // Any record that makes an object (registered under its id) or a value.
    RawValue ReadObjectRecord(RecordType type, int depth) {
        if (depth > kMaxDepth) Fail("nesting too deep");
        switch (type) {
        case RecordType::ClassWithId: {
            std::int32_t id = Int32();
            // The second number is the id of an earlier object whose record carried the class
            // layout, not an id of the layout itself.
            auto metadata = m_Metadata.find(Int32());
            if (metadata == m_Metadata.end()) Fail("class refers to unknown metadata");
            return ReadClassValues(id, metadata->second, depth);
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth);
        case RecordType::BinaryObjectString: {
            std::int32_t id = Int32();
            AddNode(id, String());
            return Ref{id};
        }
        case RecordType::BinaryArray: return ReadBinaryArray(depth);
        case RecordType::ArraySinglePrimitive: {
            std::int32_t id = Int32();
            std::int32_t length = Int32();
            if (length < 0) Fail("negative array length");
            PrimitiveType element = ReadPrimitiveType();
            if (static_cast<std::size_t>(length) * PrimitiveSize(element) > Left())
                Fail("array larger than the bytes left");
            ArrayNode array{MemberType::Of(element), {}};
            array.values.reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) array.values.emplace_back(ReadPrimitive(element));
            AddNode(id, std::move(array));
            return Ref{id};
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            std::int32_t id = Int32();
            MemberType element = type == RecordType::ArraySingleString ? MemberType::String() : MemberType{};
            ArrayNode array{element, ReadElements(Int32(), depth)};
            AddNode(id, std::move(array));
            return Ref{id};
        }
        case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
        case RecordType::MemberReference: return Ref{Int32()};
        case RecordType::ObjectNull: return std::monostate{};
        default: Fail("record type " + std::to_string(static_cast<int>(type)) + " out of place");
        }
    }

    RawValue ReadClass(RecordType type, int depth) {
        auto metadata = std::make_shared<ClassMetadata>();
        std::int32_t id = Int32();
        metadata->name = String();
        std::int32_t count = Count(1, "member count");
        for (std::int32_t i = 0; i < count; ++i) metadata->memberNames.push_back(String());
        bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        metadata->typed = typed;
        if (typed) {
            std::vector<BinaryType> binaries;
            // All type bytes come first, then the extra data for those that have some. For an
            // Int32 member and a Class member the order is 0, 4, then 8, then the class name and
            // library id.
            for (std::int32_t i = 0; i < count; ++i) binaries.push_back(static_cast<BinaryType>(Byte()));
            for (auto binary : binaries) metadata->memberTypes.push_back(ReadTypeInfo(binary));
        } else {
            // Without types in the record the members count as Object, so ReadClassValues expects
            // a full record for each value, primitives included.
            metadata->memberTypes.assign(static_cast<std::size_t>(count), MemberType{});
        }
        metadata->copiedTextBytes = metadata->name.size();
        for (const std::string& member : metadata->memberNames) metadata->copiedTextBytes += member.size();
        for (const MemberType& member : metadata->memberTypes) metadata->copiedTextBytes += member.className.size();
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) CheckLibrary(Int32());
        // Registered before the values are read, so that an object nested in them may already
        // refer to this layout with ClassWithId.
        if (!m_Metadata.emplace(id, metadata).second) Fail("object id used twice: " + std::to_string(id));
        return ReadClassValues(id, metadata, depth);
    }

    RawValue ReadClassValues(std::int32_t id, std::shared_ptr<const ClassMetadata> metadata, int depth) {
        ClassNode node{metadata, {}};
        for (const auto& type : metadata->memberTypes) {
            // A member declared primitive is stored bare, with no record byte in front. Reading a
            // record type here would eat its first byte and shift everything after it.
            if (type.binary == BinaryType::Primitive) node.values.emplace_back(ReadPrimitive(type.primitive));
            else node.values.push_back(ReadMemberValue(depth));
        }
        AddNode(id, std::move(node));
        return Ref{id};
    }

    RawValue ReadMemberValue(int depth) {
        RecordType type = ReadRecordType();
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple)
            Fail("null run outside an array");
        return ReadObjectRecord(type, depth + 1);
    }

    std::vector<RawValue> ReadElements(std::int32_t length, int depth) {
        if (length < 0 || length > kMaxArrayLength) Fail("array length out of range");
        m_TotalElements += length;
        if (m_TotalElements > kMaxTotalElements) Fail("too many array elements");
        std::vector<RawValue> values;
        // Only a first guess. A length of 1,000,000 with 10 bytes left reserves 10 slots; if a
        // null run then fills the array, insert grows the vector.
        values.reserve(static_cast<std::size_t>(std::min<std::int64_t>(length, static_cast<std::int64_t>(Left()))));
        while (static_cast<std::int32_t>(values.size()) < length) {
            RecordType type = ReadRecordType();
            if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
                std::int64_t run = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
                // Byte gives at most 255, but Int32 may be negative. With 4 of 10 elements read, a
                // run of 6 fits and a run of 7 fails.
                if (run <= 0 || run > length - static_cast<std::int64_t>(values.size()))
                    Fail("null run past the array's end");
                values.insert(values.end(), static_cast<std::size_t>(run), std::monostate{});
            } else {
                values.push_back(ReadObjectRecord(type, depth + 1));
            }
        }
        return values;
    }

    RawValue ReadBinaryArray(int depth) {
        std::int32_t id = Int32();
        if (Byte() != 0) Fail("only single arrays are read");
        if (Int32() != 1) Fail("only one-dimensional arrays are read");
        std::int32_t length = Int32();
        auto binary = static_cast<BinaryType>(Byte());
        MemberType element = ReadTypeInfo(binary);
        ArrayNode array{element, {}};
        // Packed primitives need bytes for every element, so the input itself bounds their length.
        // The other kinds may hold null runs and go by the caps in ReadElements.
        if (binary == BinaryType::Primitive) {
            if (length < 0 || static_cast<std::size_t>(length) * PrimitiveSize(element.primitive) > Left())
                Fail("array larger than the bytes left");
            for (std::int32_t i = 0; i < length; ++i) array.values.emplace_back(ReadPrimitive(element.primitive));
        } else {
            array.values = ReadElements(length, depth);
        }
        AddNode(id, std::move(array));
        return Ref{id};
    }

    Value ResolveRaw(const RawValue& raw, int depth) {
        if (auto* p = std::get_if<Primitive>(&raw)) return *p;
        if (auto* ref = std::get_if<Ref>(&raw)) return Resolve(ref->id, depth + 1);
        return std::monostate{};
    }

    // Counts what a reader walking the graph would hold, every reference expanded.
    void AddGraphBytes(std::size_t bytes) {
        m_GraphBytes += bytes;
        if (m_GraphBytes > m_MaxGraphBytes)
            Fail("graph too large: references expand it past " + std::to_string(m_MaxGraphBytes) + " bytes");
    }

    // Builds the Value for an id, children first, and keeps classes and arrays so that later
    // references share the same object.
    Value Resolve(std::int32_t id, int depth) {
        if (depth > kMaxDepth) Fail("references nested too deep");
        auto found = m_Nodes.find(id);
        if (found == m_Nodes.end()) Fail("reference to a missing object " + std::to_string(id));
        if (auto* text = std::get_if<std::string>(&found->second)) {
            // Strings hold no references, so they need no cycle check. Every reference gets its
            // own copy, charged in full.
            AddGraphBytes(sizeof(std::string) + text->size());
            return *text;
        }
        if (auto done = m_Resolved.find(id); done != m_Resolved.end()) {
            // The object is shared, yet charged again as if copied: 100 references to a subtree of
            // 10,000 bytes count 1,000,000. Sharing inside shared parts multiplies this, which is
            // how a short input can reach the cap.
            AddGraphBytes(done->second.bytes);
            return done->second.value;
        }
        // The set holds the ids on the current path. If 1 refers to 2 and 2 back to 1, the second
        // visit to 1 finds it still here. An object merely shared has left the set by then and is
        // found in m_Resolved above.
        if (!m_Resolving.insert(id).second) Fail("reference cycle through object " + std::to_string(id));
        std::size_t before = m_GraphBytes;
        Value value;
        if (auto* node = std::get_if<ClassNode>(&found->second)) {
            auto object = std::make_shared<ClassObject>();
            object->className = node->metadata->name;
            // Charged before the members are copied, so that the cap strikes before the memory is
            // used.
            AddGraphBytes(sizeof(ClassObject) + node->metadata->copiedTextBytes + node->values.size() * sizeof(Member));
            for (std::size_t i = 0; i < node->values.size(); ++i)
                object->members.push_back({node->metadata->memberNames[i], node->metadata->memberTypes[i],
                                           ResolveRaw(node->values[i], depth)});
            value = ClassPtr(std::move(object));
        } else {
            auto& arrayNode = std::get<ArrayNode>(found->second);
            auto array = std::make_shared<ArrayObject>();
            array->elementType = arrayNode.elementType;
            AddGraphBytes(sizeof(ArrayObject) + arrayNode.values.size() * sizeof(Value));
            for (const auto& raw : arrayNode.values) array->elements.push_back(ResolveRaw(raw, depth));
            value = ArrayPtr(std::move(array));
        }
        m_Resolving.erase(id);
        m_Resolved.emplace(id, Resolved{value, m_GraphBytes - before});
        return value;
    }

    ByteView m_Data;
    std::size_t m_Position = 0;
    std::set<std::int32_t> m_Libraries;
    std::map<std::int32_t, std::shared_ptr<const ClassMetadata>> m_Metadata;
    // Filled by the first pass and only read by the second, so the iterator held in Resolve stays
    // valid through its recursion.
    std::map<std::int32_t, Node> m_Nodes;
    // A class or array once built, with the bytes its expanded subtree counts for.
    struct Resolved {
        Value value;
        std::size_t bytes;
    };
    std::map<std::int32_t, Resolved> m_Resolved;
    std::set<std::int32_t> m_Resolving;
    std::int64_t m_TotalElements = 0;
    std::size_t m_GraphBytes = 0;
    std::size_t m_MaxGraphBytes;
};

} // namespace

ClassPtr Read(ByteView data) {
    try {
        return GraphReader(data).Run();
    } catch (const NrbfError&) {
        // This handler must stand before the one for std::exception, a base of NrbfError, which
        // would otherwise add its prefix to these messages too.
        throw;
    } catch (const std::exception& error) {
        // Out of memory and the like: the caller learns only that the graph is unreadable.
        throw NrbfError(std::string("graph could not be read: ") + error.what());
    }
}

} // namespace engine::nrbf

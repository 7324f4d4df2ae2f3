/*
 * Encodes a class graph into one byte buffer: header, a single library record, the root, the other
 * objects, then the end mark. Objects go out breadth first. When a class or array turns up as a
 * member or element, only a reference with a fresh id is written and the object joins a queue,
 * which Run empties. Strings go inline at the point of use. The first object of a class carries
 * the layout, and later ones point back to it by id.
 */
#include <bit>
#include <cstring>
#include <deque>
#include <map>

#include "engine/codec/NrbfRecords.h"

namespace engine::nrbf {

const Value* ClassObject::Find(std::string_view name) const {
    // With duplicate names the first member wins. The pointer aims into members and lasts only
    // while that vector is left unchanged.
    for (const auto& member : members)
        if (member.name == name) return &member.value;
    return nullptr;
}

namespace {

constexpr std::int32_t kRootId = 1;
// Shares one number range with the object ids, so objects after the root start at 3.
constexpr std::int32_t kLibraryId = 2;

class GraphWriter {
public:
    explicit GraphWriter(std::string_view library) : m_Library(library) {}

    Bytes Run(const ClassObject& root) {
        Byte(RecordType::SerializedStreamHeader);
        Int32(kRootId);
        // The header id, which the reader skips, then major version 1 and minor version 0, the
        // only pair it accepts.
        Int32(-1);
        Int32(1);
        Int32(0);
        Byte(RecordType::BinaryLibrary);
        Int32(kLibraryId);
        String(m_Library);
        WriteClass(kRootId, root);
        while (!m_Pending.empty()) {
            // Copied out before the pop, because writing the object may append to the queue. Only
            // ClassPtr and ArrayPtr values are ever queued, so the std::get below always matches.
            auto [id, value] = m_Pending.front();
            m_Pending.pop_front();
            if (auto* object = std::get_if<ClassPtr>(&value)) WriteClass(id, **object);
            else WriteArray(id, *std::get<ArrayPtr>(value));
        }
        Byte(RecordType::MessageEnd);
        return std::move(m_Out);
    }

private:
    void Byte(RecordType type) { m_Out.push_back(static_cast<std::uint8_t>(type)); }
    void Raw(const void* data, std::size_t size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        m_Out.insert(m_Out.end(), bytes, bytes + size);
    }
    template <typename T>
    void Little(T value) {
        static_assert(std::endian::native == std::endian::little);
        Raw(&value, sizeof value);
    }
    void Int32(std::int32_t value) { Little(value); }
    void String(std::string_view text) {
        auto size = static_cast<std::uint32_t>(text.size());
        // Mirrors the reader's loop: 300 goes out as AC 02. The do-while lets an empty string
        // still write its one zero length byte.
        do {
            std::uint8_t part = size & 0x7F;
            size >>= 7;
            m_Out.push_back(size ? part | 0x80 : part);
        } while (size);
        Raw(text.data(), text.size());
    }
    std::int32_t NextId() { return m_NextId++; }

    void PrimitiveValue(PrimitiveType type, const Value& value) {
        auto* p = std::get_if<Primitive>(&value);
        // The types must match exactly; an Int32 value in an Int64 member throws and is not
        // widened. No type goes out with the value, so a mismatch would put the reader off for
        // every later byte.
        if (!p || p->type != type) throw NrbfError("value does not match its primitive type");
        switch (type) {
        case PrimitiveType::Boolean: m_Out.push_back(p->integer ? 1 : 0); break;
        case PrimitiveType::Byte: Little(static_cast<std::uint8_t>(p->integer)); break;
        case PrimitiveType::SByte: Little(static_cast<std::int8_t>(p->integer)); break;
        case PrimitiveType::Int16: Little(static_cast<std::int16_t>(p->integer)); break;
        case PrimitiveType::UInt16: Little(static_cast<std::uint16_t>(p->integer)); break;
        case PrimitiveType::Int32: Little(static_cast<std::int32_t>(p->integer)); break;
        case PrimitiveType::UInt32: Little(static_cast<std::uint32_t>(p->integer)); break;
        case PrimitiveType::Int64: Little(p->integer); break;
        case PrimitiveType::UInt64: Little(static_cast<std::uint64_t>(p->integer)); break;
        case PrimitiveType::Single: Little(static_cast<float>(p->real)); break;
        case PrimitiveType::Double: Little(p->real); break;
        }
    }

    // A string inline, a null, or a reference to an object written later.
    void ObjectValue(const Value& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            Byte(RecordType::ObjectNull);
        } else if (auto* text = std::get_if<std::string>(&value)) {
            Byte(RecordType::BinaryObjectString);
            Int32(NextId());
            String(*text);
        } else if (std::holds_alternative<Primitive>(value)) {
            throw NrbfError("a primitive where an object is declared");
        } else {
            // The id is settled now and the body follows from the queue, so deep graphs do not
            // recurse here. The same ClassPtr met twice gets two ids and is written twice.
            std::int32_t id = NextId();
            Byte(RecordType::MemberReference);
            Int32(id);
            m_Pending.emplace_back(id, value);
        }
    }

    void TypeInfo(const MemberType& type) {
        switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: m_Out.push_back(static_cast<std::uint8_t>(type.primitive)); break;
        case BinaryType::SystemClass: String(type.className); break;
        case BinaryType::Class:
            String(type.className);
            Int32(kLibraryId);
            break;
        default: break;
        }
    }

    void WriteClass(std::int32_t id, const ClassObject& object) {
        // Layouts are looked up by class name alone and a repeat writes just its values, so all
        // objects of one name need the same members, in the same order and with the same types, as
        // the first. If object 1 carried the layout, object 5 of that class starts with
        // ClassWithId, 5, 1.
        auto known = m_Metadata.find(object.className);
        if (known != m_Metadata.end()) {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(known->second);
        } else {
            m_Metadata.emplace(object.className, id);
            Byte(RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(object.className);
            Int32(static_cast<std::int32_t>(object.members.size()));
            // Three separate loops, since ReadClass expects all names, then all type bytes, then
            // the extra type data.
            for (const auto& member : object.members) String(member.name);
            for (const auto& member : object.members) m_Out.push_back(static_cast<std::uint8_t>(member.type.binary));
            for (const auto& member : object.members) TypeInfo(member.type);
            Int32(kLibraryId);
        }
        for (const auto& member : object.members) {
            if (member.type.binary == BinaryType::Primitive) PrimitiveValue(member.type.primitive, member.value);
            else ObjectValue(member.value);
        }
    }

    void WriteArray(std::int32_t id, const ArrayObject& array) {
        auto length = static_cast<std::int32_t>(array.elements.size());
        const MemberType& element = array.elementType;
        if (element.binary == BinaryType::Primitive) {
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            m_Out.push_back(static_cast<std::uint8_t>(element.primitive));
            for (const auto& value : array.elements) PrimitiveValue(element.primitive, value);
            return;
        }
        if (element.binary == BinaryType::String) {
            Byte(RecordType::ArraySingleString);
            Int32(id);
            Int32(length);
        } else {
            Byte(RecordType::BinaryArray);
            Int32(id);
            m_Out.push_back(0); // single: one dimension, lower bound 0
            Int32(1);
            Int32(length);
            m_Out.push_back(static_cast<std::uint8_t>(element.binary));
            TypeInfo(element);
        }
        // Nulls go out as one record each, not as runs, so 1,000 nulls take 1,000 bytes.
        for (const auto& value : array.elements) ObjectValue(value);
    }

    std::string m_Library;
    Bytes m_Out;
    std::int32_t m_NextId = kLibraryId + 1;
    std::map<std::string, std::int32_t, std::less<>> m_Metadata;
    std::deque<std::pair<std::int32_t, Value>> m_Pending;
};

} // namespace

Bytes Write(const ClassObject& root, std::string_view libraryName) { return GraphWriter(libraryName).Run(root); }

} // namespace engine::nrbf

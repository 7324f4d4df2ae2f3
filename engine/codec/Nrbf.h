#pragma once
// MS-NRBF, the binary object-graph format: a plain value model, a writer and a strict reader.
//
// The reader never creates types by name; it yields classes as name + members. It accepts
// the record kinds a graph of plain classes, strings and one-dimensional arrays is written
// with, checks every count and length against the bytes left, caps nesting, and refuses
// duplicate ids, dangling references and reference cycles. Shared references are allowed.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/codec/Bytes.h"

namespace engine::nrbf {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Integers (UInt64 as its bit pattern) in `integer`, Single and Double in `real`.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::int64_t integer = 0;
    double real = 0;

    static Primitive Int16(std::int16_t v) { return {PrimitiveType::Int16, v, 0}; }
    static Primitive Int32(std::int32_t v) { return {PrimitiveType::Int32, v, 0}; }
    static Primitive Int64(std::int64_t v) { return {PrimitiveType::Int64, v, 0}; }
    bool operator==(const Primitive&) const = default;
};

struct ClassObject;
struct ArrayObject;
using ClassPtr = std::shared_ptr<const ClassObject>;
using ArrayPtr = std::shared_ptr<const ArrayObject>;
// Null, a primitive, a string, a class or an array.
using Value = std::variant<std::monostate, Primitive, std::string, ClassPtr, ArrayPtr>;

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// A member's (or an array element's) declared type. `className` for Class and SystemClass
// ("QX.ABUnit[]" for an array of a class), `primitive` for Primitive and PrimitiveArray.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}}; }
    static MemberType String() { return {BinaryType::String, {}, {}}; }
    static MemberType StringArray() { return {BinaryType::StringArray, {}, {}}; }
    static MemberType Class(std::string name) { return {BinaryType::Class, {}, std::move(name)}; }
};

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

struct ClassObject {
    std::string className;
    std::vector<Member> members;

    // The member's value, or nullptr when the class has no such member.
    const Value* Find(std::string_view name) const;
};

struct ArrayObject {
    MemberType elementType;
    std::vector<Value> elements;
};

// The whole graph rooted at `root`, every class in the library `libraryName`. Throws
// NrbfError when a value does not fit its declared type.
Bytes Write(const ClassObject& root, std::string_view libraryName);

// The root class of the graph. Throws NrbfError naming the first problem found.
ClassPtr Read(ByteView data);

} // namespace engine::nrbf

/*
 * Turns the data of a package index into an nrbf object graph and back. ToGraph writes the class
 * names, member names and integer types that FromGraph asks for, so the two must change together.
 * FromGraph reads through helpers that throw ShapeError at the first mismatch, and its one catch
 * turns that into an empty result with the reason in `why`. Bundles are read before entries, since
 * an entry's index is checked against the finished bundle list.
 */
#include "resources/AssetBundleIndexFile.h"

#include "engine/codec/SafePath.h"

namespace QX {
namespace nrbf = engine::nrbf;
namespace {

// These names are part of the stored form: they are written into the graph and compared letter for
// letter on reading.
constexpr std::string_view kUnitClass = "QX.ABUnit";
constexpr std::string_view kDataClass = "QX.AssetData";

// Thrown inside FromGraph only; its text becomes `why`.
struct ShapeError {
    std::string why;
};

nrbf::Member StringMember(std::string name, const std::string& value) {
    return {std::move(name), nrbf::MemberType::String(), value};
}
// The declared type is taken from the value itself, so the two cannot disagree.
nrbf::Member PrimitiveMember(std::string name, nrbf::Primitive value) {
    return {std::move(name), nrbf::MemberType::Of(value.type), value};
}

// An empty list becomes an array without elements, not a null member.
nrbf::ArrayPtr ClassArray(std::string_view className, std::vector<nrbf::Value> elements) {
    auto array = std::make_shared<nrbf::ArrayObject>();
    array->elementType = nrbf::MemberType::Class(std::string(className));
    array->elements = std::move(elements);
    return array;
}

// A missing member refuses the index, while a null one is returned for the caller to judge. The
// reference points into the object, so it is good only as long as the object lives.
const nrbf::Value& MemberOf(const nrbf::ClassObject& object, std::string_view name) {
    const nrbf::Value* value = object.Find(name);
    if (!value) throw ShapeError{object.className + " has no member " + std::string(name)};
    return *value;
}

// Null reads as an empty string; a value of another kind refuses the index.
std::string StringOf(const nrbf::ClassObject& object, std::string_view name) {
    const auto& value = MemberOf(object, name);
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    throw ShapeError{object.className + "." + std::string(name) + " is not a string"};
}

// The stored type must match exactly, with no widening: an Int32 where Int64 is asked for is
// refused. Callers can therefore narrow the 64-bit result back to the type they named.
std::int64_t IntegerOf(const nrbf::ClassObject& object, std::string_view name, nrbf::PrimitiveType type) {
    auto* value = std::get_if<nrbf::Primitive>(&MemberOf(object, name));
    if (!value || value->type != type)
        throw ShapeError{object.className + "." + std::string(name) + " is not of its integer type"};
    return value->integer;
}

// Whether a null element of an array is left out or refuses the file.
enum class NullElements { Skip, Refuse };

// The elements of a class array member, each of the given class.
std::vector<nrbf::ClassPtr> ClassesOf(const nrbf::ClassObject& object, std::string_view name,
                                      std::string_view className, NullElements nulls) {
    // A null array counts as an empty one. The class name of each element is checked here, so
    // callers can go straight to reading its members.
    const auto& value = MemberOf(object, name);
    std::vector<nrbf::ClassPtr> classes;
    if (std::holds_alternative<std::monostate>(value)) return classes;
    auto* array = std::get_if<nrbf::ArrayPtr>(&value);
    if (!array) throw ShapeError{object.className + "." + std::string(name) + " is not an array"};
    for (const auto& element : (*array)->elements) {
        if (std::holds_alternative<std::monostate>(element)) {
            if (nulls == NullElements::Refuse)
                throw ShapeError{object.className + "." + std::string(name) + " holds a null element"};
            continue;
        }
        auto* item = std::get_if<nrbf::ClassPtr>(&element);
        if (!item || (*item)->className != className)
            throw ShapeError{std::string(name) + " holds something other than " + std::string(className)};
        classes.push_back(*item);
    }
    return classes;
}

// A null member gives nullopt, which a caller can tell from an empty array. Null elements are
// dropped, so the result may be shorter than the stored array.
std::optional<std::vector<std::string>> StringsOf(const nrbf::ClassObject& object, std::string_view name) {
    const auto& value = MemberOf(object, name);
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    auto* array = std::get_if<nrbf::ArrayPtr>(&value);
    if (!array) throw ShapeError{object.className + "." + std::string(name) + " is not an array"};
    std::vector<std::string> strings;
    for (const auto& element : (*array)->elements) {
        if (std::holds_alternative<std::monostate>(element)) continue;
        auto* text = std::get_if<std::string>(&element);
        if (!text) throw ShapeError{object.className + "." + std::string(name) + " holds something other than strings"};
        strings.push_back(*text);
    }
    return strings;
}

// Throwing refuses the whole index for a single bad name, rather than leaving that bundle out and
// moving the ones behind it.
void CheckBundleName(const std::string& name) {
    if (!engine::IsPlainContainedPath(name))
        throw ShapeError{"bundle name refused, it would leave the bundle folder: " + name};
}

} // namespace

nrbf::ClassObject AssetBundleIndexFile::ToGraph(const AssetDataPackage::SerializeData& data) {
    std::vector<nrbf::Value> units;
    for (const auto& unit : data.m_ABUnitArray) {
        // A default value stands for null. Missing and empty dependencies are both written that
        // way, and FromGraph makes an empty list of it.
        nrbf::Value depends;
        if (unit.abDepends && !unit.abDepends->empty()) {
            auto array = std::make_shared<nrbf::ArrayObject>();
            array->elementType = nrbf::MemberType::String();
            for (const auto& name : *unit.abDepends) array->elements.emplace_back(name);
            depends = nrbf::ArrayPtr(array);
        }
        auto object = std::make_shared<nrbf::ClassObject>();
        object->className = kUnitClass;
        // The dependencies are declared as a string array even when their value is null, so the
        // member's type does not depend on the unit.
        object->members = {StringMember("abName", unit.abName),
                           {"abDepends", nrbf::MemberType::StringArray(), depends},
                           StringMember("md5", unit.md5),
                           PrimitiveMember("buildTime", nrbf::Primitive::Int64(unit.buildTime)),
                           PrimitiveMember("fileSize", nrbf::Primitive::Int32(unit.fileSize))};
        units.emplace_back(nrbf::ClassPtr(object));
    }
    std::vector<nrbf::Value> entries;
    for (const auto& entry : data.m_AssetDataArray) {
        auto object = std::make_shared<nrbf::ClassObject>();
        object->className = kDataClass;
        object->members = {StringMember("m_AssetName", entry.m_AssetName),
                           PrimitiveMember("m_AbIndex", nrbf::Primitive::Int32(entry.m_AbIndex)),
                           PrimitiveMember("m_AssetType", nrbf::Primitive::Int16(entry.m_AssetType))};
        entries.emplace_back(nrbf::ClassPtr(object));
    }
    // The array members are declared by element class plus brackets, as in "QX.ABUnit[]", while
    // the arrays themselves carry the plain class name.
    return nrbf::ClassObject{std::string(kRootClass),
                             {StringMember("m_Key", data.m_Key),
                              {"m_ABUnitArray", nrbf::MemberType::Class(std::string(kUnitClass) + "[]"),
                               ClassArray(kUnitClass, std::move(units))},
                              {"m_AssetDataArray", nrbf::MemberType::Class(std::string(kDataClass) + "[]"),
                               ClassArray(kDataClass, std::move(entries))},
                              PrimitiveMember("m_BuildTime", nrbf::Primitive::Int64(data.m_BuildTime))}};
}

std::optional<AssetDataPackage::SerializeData> AssetBundleIndexFile::FromGraph(const nrbf::ClassObject& graph,
                                                                               std::string& why) {
    // The root's class is checked before its members, so a graph of another kind is reported as
    // such and not as one with a missing member.
    if (graph.className != kRootClass) {
        why = "index root is " + graph.className + ", not " + std::string(kRootClass);
        return std::nullopt;
    }
    try {
        AssetDataPackage::SerializeData data;
        data.m_Key = StringOf(graph, "m_Key");
        data.m_BuildTime = IntegerOf(graph, "m_BuildTime", nrbf::PrimitiveType::Int64);
        // Entries find their bundle by its position, which a left-out bundle would shift.
        for (const auto& unit : ClassesOf(graph, "m_ABUnitArray", kUnitClass, NullElements::Refuse)) {
            std::string name = StringOf(*unit, "abName");
            CheckBundleName(name);
            auto depends = StringsOf(*unit, "abDepends");
            // Dependencies name bundles too, so they pass the same check as the bundle's own name.
            if (depends)
                for (const auto& depend : *depends) CheckBundleName(depend);
            data.m_ABUnitArray.emplace_back(
                name, depends.value_or(std::vector<std::string>{}), StringOf(*unit, "md5"),
                IntegerOf(*unit, "buildTime", nrbf::PrimitiveType::Int64),
                static_cast<std::int32_t>(IntegerOf(*unit, "fileSize", nrbf::PrimitiveType::Int32)));
        }
        // Nulls can be skipped here, as leaving out an entry does not move a bundle's position.
        for (const auto& entry : ClassesOf(graph, "m_AssetDataArray", kDataClass, NullElements::Skip)) {
            AssetData item{StringOf(*entry, "m_AssetName"),
                           static_cast<std::int32_t>(IntegerOf(*entry, "m_AbIndex", nrbf::PrimitiveType::Int32)),
                           static_cast<std::int16_t>(IntegerOf(*entry, "m_AssetType", nrbf::PrimitiveType::Int16))};
            // With three bundles the indexes 0 to 2 pass, while -1 and 3 refuse the whole index.
            // The sign is tested first, so the cast to an unsigned size sees no negative number.
            if (item.m_AbIndex < 0 || static_cast<std::size_t>(item.m_AbIndex) >= data.m_ABUnitArray.size())
                throw ShapeError{"entry " + item.m_AssetName + " points past the bundle list"};
            data.m_AssetDataArray.push_back(std::move(item));
        }
        return data;
    } catch (const ShapeError& error) {
        // The partly filled data is gone by now, so the caller gets either a complete index or
        // none. On success `why` is left untouched.
        why = error.why;
        return std::nullopt;
    }
}

} // namespace QX

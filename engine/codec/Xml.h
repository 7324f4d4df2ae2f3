/*
 * Maps records to XML and back by walking the field list each record type supplies through
 * T::Fields, so both directions share the same names. Write and WriteValue call each other to
 * descend into nested records, lists and optionals; Read and ReadValue mirror them. The branch is
 * picked at compile time from the field's type, and a type with no branch fails to build. Reading
 * starts from a default-made record and overwrites just the fields whose elements are present.
 */
#pragma once
// XML on pugixml: a checked parse, and a mapper for records (see Record.h) in the plain form
// <Root><Field>text</Field><List><Item>...</Item></List></Root>. Reading leaves missing
// elements at their constructor values and skips unknown ones; a text that does not fit its
// field throws RecordError naming the field.
#include <charconv>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/codec/Record.h"

namespace engine {

// Throws RecordError with pugixml's description and offset when the text is not well formed.
pugi::xml_document ParseXml(std::string_view text);

class XmlRecord {
public:
    template <Record T>
    static std::string ToText(std::string_view rootName, const T& record) {
        pugi::xml_document document;
        Write(document.append_child(std::string(rootName).c_str()), record);
        return Serialise(document);
    }

    // The root element's name must be `rootName`.
    template <Record T>
    static T FromText(std::string_view text, std::string_view rootName) {
        // Nodes are light handles into the document, so it has to live until Read has finished.
        pugi::xml_document document = ParseXml(text);
        pugi::xml_node root = document.document_element();
        if (rootName != root.name())
            throw RecordError("root element is <" + std::string(root.name()) + ">, not <" + std::string(rootName) +
                              ">");
        T record;
        Read(root, record);
        return record;
    }

private:
    static std::string Serialise(const pugi::xml_document& document);
    static std::string NumberText(double value);
    static double ParseReal(std::string_view text);

    template <Record T>
    static void Write(pugi::xml_node node, const T& record) {
        T::Fields(record, [&node](std::string_view name, const auto& value) {
            // The field name is a view that need not end in a NUL, while pugixml wants a C string,
            // hence the temporary.
            WriteValue(node.append_child(std::string(name).c_str()), value);
        });
    }
    template <typename V>
    static void WriteValue(pugi::xml_node node, const V& value) {
        if constexpr (Record<V>) {
            Write(node, value);
        } else if constexpr (IsVector<V>::value) {
            for (const auto& element : value) WriteValue(node.append_child("Item"), element);
        } else if constexpr (IsOptional<V>::value) {
            // An empty optional is marked nil instead of being left out, because a missing element
            // would keep the constructor's value, which may not be empty.
            if (value) WriteValue(node, *value);
            else node.append_attribute("nil").set_value("true");
        } else if constexpr (std::is_enum_v<V>) {
            // Enums travel as their underlying number, so renaming an enumerator keeps old texts
            // readable but renumbering changes their meaning.
            node.text().set(std::to_string(static_cast<std::underlying_type_t<V>>(value)).c_str());
        } else if constexpr (std::is_same_v<V, bool>) {
            // bool is an integral type too, so this branch must come before the integral one, here
            // and in ReadValue.
            node.text().set(value ? "true" : "false");
        } else if constexpr (std::is_integral_v<V>) {
            node.text().set(std::to_string(value).c_str());
        } else if constexpr (std::is_floating_point_v<V>) {
            // A float is widened to double first, so 0.1f is written as 0.10000000149011612 and
            // narrows back to the same float.
            node.text().set(NumberText(value).c_str());
        } else {
            static_assert(std::is_same_v<V, std::string>, "field type without an XML form");
            node.text().set(value.c_str());
        }
    }

    template <Record T>
    static void Read(pugi::xml_node node, T& record) {
        T::Fields(record, [&node](std::string_view name, auto& value) {
            // Takes the first child of that name; further ones are ignored.
            pugi::xml_node child = node.child(std::string(name).c_str());
            if (!child) return;
            try {
                ReadValue(child, value);
            } catch (const RecordError& error) {
                // Each level of nesting adds its field name in front, so a bad X inside Pos reads
                // "Pos: X: expected a number".
                throw RecordError(std::string(name) + ": " + error.what());
            }
        });
    }
    template <typename V>
    static void ReadValue(pugi::xml_node node, V& value) {
        // Points into the document and is empty when the element has no text; the scalar branches
        // below use it.
        std::string_view text = node.text().get();
        if constexpr (IsOptional<V>::value) {
            if (node.attribute("nil").as_bool()) {
                value.reset();
                return;
            }
            typename V::value_type inner{};
            ReadValue(node, inner);
            value = std::move(inner);
        } else if constexpr (Record<V>) {
            // Filled apart and moved in at the end, so a failure leaves the old value whole, and
            // fields missing from the element take V's own defaults.
            V fresh;
            Read(node, fresh);
            value = std::move(fresh);
        } else if constexpr (IsVector<V>::value) {
            // A list that is present replaces the constructor's contents instead of adding to
            // them; an element with no Item gives an empty list.
            V list;
            for (pugi::xml_node item : node.children("Item")) {
                typename V::value_type element{};
                ReadValue(item, element);
                list.push_back(std::move(element));
            }
            value = std::move(list);
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            ReadValue(node, raw);
            value = static_cast<V>(raw);
        } else if constexpr (std::is_same_v<V, bool>) {
            if (text == "true") value = true;
            else if (text == "false") value = false;
            else throw RecordError("expected true or false");
        } else if constexpr (std::is_integral_v<V>) {
            V parsed{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            // Refuses leftovers ("12px"), leading spaces and numbers too large for the field: 300
            // does not fit a std::uint8_t.
            if (error != std::errc() || end != text.data() + text.size() || text.empty())
                throw RecordError("expected an integer in range");
            value = parsed;
        } else if constexpr (std::is_floating_point_v<V>) {
            value = static_cast<V>(ParseReal(text));
        } else {
            static_assert(std::is_same_v<V, std::string>, "field type without an XML form");
            value = std::string(text);
        }
    }
};

} // namespace engine

#pragma once
// JSON for records (see Record.h) on nlohmann-json. Writing gives an object of every field by
// name, in the order the record lists its fields: nested records as objects (also when shared
// through a shared_ptr, written in full at every place), vectors as arrays, enumerations as
// integers, an empty optional or pointer as null. Reading starts from the record as its
// constructor left it, sets each field found, skips unknown keys and leaves missing ones alone;
// a shared record read from the text is a new object of its own. It takes what other writers
// of the same form plausibly wrote: null for a string (read as empty), an integral number
// written with a fraction ("3.0") for an integer, 0 or 1 for a bool. A value that still does
// not fit throws RecordError naming the field, or, when the reader is given a Skipped
// callback, leaves that field (the innermost named one) as it was, reports it, and reads on;
// a list element that does not fit becomes an empty element in its place (a null pointer, a
// record as its constructor leaves it, a zero), so one bad element costs only itself.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/codec/Record.h"

namespace engine {

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;
    // Told the path of a field that kept its value ("m_List[2].m_Name") and why.
    using Skipped = std::function<void(const std::string& field, const std::string& why)>;

    template <Record T>
    static Json ToJson(const T& record) {
        Json object = Json::object();
        T::Fields(record,
                  [&object](std::string_view name, const auto& value) { object[std::string(name)] = ToValue(value); });
        return object;
    }

    template <Record T>
    static void FromJson(const Json& json, T& record, const Skipped& skipped = {}) {
        ReadRecord(json, record, Reader{skipped, {}});
    }

    template <Record T>
    static std::string ToText(const T& record) {
        return ToJson(record).dump();
    }

    // Throws RecordError for text that is not JSON or not an object, and, without a Skipped
    // callback, for a value that does not fit.
    template <Record T>
    static T FromText(std::string_view text, const Skipped& skipped = {}) {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) throw RecordError("not JSON");
        T record;
        FromJson(json, record, skipped);
        return record;
    }

private:
    // Where the reader stands: the path of the record being read, and whom to tell of a
    // field it leaves alone (nobody: it throws).
    struct Reader {
        const Skipped& skipped;
        std::string path;
        Reader Into(std::string_view name) const { return Reader{skipped, path + std::string(name)}; }
    };

    template <typename T>
    static void ReadRecord(const Json& json, T& record, const Reader& reader) {
        if (!json.is_object()) throw RecordError("expected an object");
        T::Fields(record, [&json, &reader](std::string_view name, auto& value) {
            auto found = json.find(name);
            if (found == json.end()) return;
            const Reader field = reader.Into(name);
            try {
                FromValue(*found, value, field);
            } catch (const RecordError& error) {
                if (!reader.skipped) throw RecordError(std::string(name) + ": " + error.what());
                reader.skipped(field.path, error.what());
            }
        });
    }

    template <typename V>
    static Json ToValue(const V& value) {
        if constexpr (Record<V>) {
            return ToJson(value);
        } else if constexpr (IsSharedPtr<V>::value) {
            return value ? ToValue(*value) : Json(nullptr);
        } else if constexpr (IsVector<V>::value) {
            Json array = Json::array();
            for (const auto& element : value) array.push_back(ToValue(element));
            return array;
        } else if constexpr (IsOptional<V>::value) {
            return value ? ToValue(*value) : Json(nullptr);
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<std::underlying_type_t<V>>(value);
        } else {
            static_assert(std::is_arithmetic_v<V> || std::is_same_v<V, std::string>, "field type without a JSON form");
            return value;
        }
    }

    template <typename V>
    static void FromValue(const Json& json, V& value, const Reader& reader) {
        if constexpr (IsSharedPtr<V>::value) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            auto fresh = std::make_shared<typename V::element_type>();
            FromValue(json, *fresh, reader);
            value = std::move(fresh);
        } else if constexpr (IsOptional<V>::value) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            typename V::value_type inner{};
            FromValue(json, inner, reader);
            value = std::move(inner);
        } else if constexpr (Record<V>) {
            if (json.is_null()) return;
            V fresh;
            ReadRecord(json, fresh, reader.Into("."));
            value = std::move(fresh);
        } else if constexpr (IsVector<V>::value) {
            if (json.is_null()) {
                value.clear();
                return;
            }
            if (!json.is_array()) throw RecordError("expected an array");
            V list;
            list.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename V::value_type item{};
                const Reader element = reader.Into("[" + std::to_string(i) + "]");
                try {
                    FromValue(json[i], item, element);
                } catch (const RecordError& error) {
                    // Lists are joined to other data by position, so the element keeps its
                    // place, empty, and the elements after it keep theirs.
                    if (!reader.skipped) throw;
                    item = typename V::value_type{};
                    reader.skipped(element.path, error.what());
                }
                list.push_back(std::move(item));
            }
            value = std::move(list);
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            FromValue(json, raw, reader);
            value = static_cast<V>(raw);
        } else if constexpr (std::is_same_v<V, bool>) {
            if (json.is_boolean()) {
                value = json.get<bool>();
            } else if (json.is_number() && (json.get<double>() == 0 || json.get<double>() == 1)) {
                value = json.get<double>() == 1;
            } else {
                throw RecordError("expected true or false");
            }
        } else if constexpr (std::is_integral_v<V>) {
            value = Integer<V>(json);
        } else if constexpr (std::is_floating_point_v<V>) {
            if (!json.is_number()) throw RecordError("expected a number");
            value = json.get<V>();
        } else {
            static_assert(std::is_same_v<V, std::string>, "field type without a JSON form");
            if (json.is_null()) {
                value.clear();
                return;
            }
            if (!json.is_string()) throw RecordError("expected a string");
            value = json.get<std::string>();
        }
    }

    template <typename V>
    static V Integer(const Json& json) {
        using Limits = std::numeric_limits<V>;
        if (json.is_number_unsigned()) {
            auto n = json.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(Limits::max())) throw RecordError("integer out of range");
            return static_cast<V>(n);
        }
        if (json.is_number_integer()) {
            auto n = json.get<std::int64_t>();
            bool fits;
            if constexpr (Limits::is_signed)
                fits = n >= static_cast<std::int64_t>(Limits::min()) && n <= static_cast<std::int64_t>(Limits::max());
            else fits = n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max());
            if (!fits) throw RecordError("integer out of range");
            return static_cast<V>(n);
        }
        if (json.is_number_float()) {
            const double n = json.get<double>();
            if (!std::isfinite(n) || n != std::trunc(n)) throw RecordError("expected an integer");
            if (n < static_cast<double>(Limits::min()) || n >= static_cast<double>(Limits::max()) + 1.0)
                throw RecordError("integer out of range");
            return static_cast<V>(n);
        }
        throw RecordError("expected an integer");
    }
};

} // namespace engine

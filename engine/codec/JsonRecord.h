#pragma once
// JSON for records (see Record.h) on nlohmann-json. Writing gives an object of every field by
// name, in the order the record lists its fields: nested records as objects (also when shared
// through a shared_ptr, written in full at every place), vectors as arrays, enumerations as
// integers, an empty optional or pointer as null. Reading starts from the record as its constructor left it, sets each field
// found, skips unknown keys and leaves missing ones alone; a value of the wrong kind throws
// RecordError naming the field; a shared record read from the text is a new object of its own.
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/codec/Record.h"

namespace engine {

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    template <Record T> static Json ToJson(const T& record) {
        Json object = Json::object();
        T::Fields(record, [&object](std::string_view name, const auto& value) { object[std::string(name)] = ToValue(value); });
        return object;
    }

    template <Record T> static void FromJson(const Json& json, T& record) {
        if (!json.is_object()) throw RecordError("expected an object");
        T::Fields(record, [&json](std::string_view name, auto& value) {
            auto found = json.find(name);
            if (found == json.end()) return;
            try {
                FromValue(*found, value);
            } catch (const RecordError& error) {
                throw RecordError(std::string(name) + ": " + error.what());
            }
        });
    }

    template <Record T> static std::string ToText(const T& record) { return ToJson(record).dump(); }

    // Throws RecordError for text that is not JSON or does not fit.
    template <Record T> static T FromText(std::string_view text) {
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) throw RecordError("not JSON");
        T record;
        FromJson(json, record);
        return record;
    }

private:
    template <typename V> static Json ToValue(const V& value) {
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

    template <typename V> static void FromValue(const Json& json, V& value) {
        if constexpr (IsSharedPtr<V>::value) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            auto fresh = std::make_shared<typename V::element_type>();
            FromValue(json, *fresh);
            value = std::move(fresh);
        } else if constexpr (IsOptional<V>::value) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            typename V::value_type inner{};
            FromValue(json, inner);
            value = std::move(inner);
        } else if constexpr (Record<V>) {
            if (json.is_null()) return;
            V fresh;
            FromJson(json, fresh);
            value = std::move(fresh);
        } else if constexpr (IsVector<V>::value) {
            if (json.is_null()) {
                value.clear();
                return;
            }
            if (!json.is_array()) throw RecordError("expected an array");
            V list;
            list.reserve(json.size());
            for (const auto& element : json) {
                typename V::value_type item{};
                FromValue(element, item);
                list.push_back(std::move(item));
            }
            value = std::move(list);
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            FromValue(json, raw);
            value = static_cast<V>(raw);
        } else if constexpr (std::is_same_v<V, bool>) {
            if (!json.is_boolean()) throw RecordError("expected true or false");
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<V>) {
            value = Integer<V>(json);
        } else if constexpr (std::is_floating_point_v<V>) {
            if (!json.is_number()) throw RecordError("expected a number");
            value = json.get<V>();
        } else {
            static_assert(std::is_same_v<V, std::string>, "field type without a JSON form");
            if (!json.is_string()) throw RecordError("expected a string");
            value = json.get<std::string>();
        }
    }

    template <typename V> static V Integer(const Json& json) {
        using Limits = std::numeric_limits<V>;
        if (json.is_number_unsigned()) {
            auto n = json.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(Limits::max())) throw RecordError("integer out of range");
            return static_cast<V>(n);
        }
        if (json.is_number_integer()) {
            auto n = json.get<std::int64_t>();
            bool fits;
            if constexpr (Limits::is_signed) fits = n >= static_cast<std::int64_t>(Limits::min()) && n <= static_cast<std::int64_t>(Limits::max());
            else fits = n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max());
            if (!fits) throw RecordError("integer out of range");
            return static_cast<V>(n);
        }
        throw RecordError("expected an integer");
    }
};

} // namespace engine

/*
 * Picks a codec at compile time from a field's type: single types by full specialisation, families
 * such as integers, enumerations, references and vectors by partial ones. The vector codec calls
 * the codec of its items, so vectors can nest, and the reference context is handed down unchanged
 * to the Ref codec, which reads and writes through it. Callers must pass error in empty, because
 * the Ref codec takes any text in it as a failed read.
 */
#pragma once
// Conversions between field values and JSON. Each supported type has a FieldCodec with
// ToJson and FromJson (false, with a reason, when the JSON does not fit). Other modules add
// codecs for their own value types by specialising FieldCodec.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/types/Enums.h"
#include "engine/types/References.h"

namespace engine {

using Json = nlohmann::json;

// Left undefined, so a type without a codec fails to compile. Enable is the slot through which
// enable_if selects whole families of types.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static Json ToJson(bool v, const ReferenceContext&) { return v; }
    // Numbers are taken as well: 0 is false and anything else true, so 0.5 reads as true.
    static bool FromJson(const Json& j, bool& v, const ReferenceContext&, std::string& error) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else {
            error = "expected true or false";
            return false;
        }
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json ToJson(T v, const ReferenceContext&) { return v; }
    static bool FromJson(const Json& j, T& v, const ReferenceContext&, std::string& error) {
        if (!j.is_number()) {
            error = "expected a whole number";
            return false;
        }
        bool fits = false;
        // The JSON library keeps floating, unsigned and signed numbers apart; each kind is
        // range-checked in its own form before the cast.
        if (j.is_number_float()) {
            // Fractions are cut off; past the type's range the cast itself is undefined.
            double whole = std::trunc(j.get<double>());
            // The upper bound is the power of two just above max(), which a double holds exactly;
            // for 64-bit types max() itself would round up to that power, and a <= test would let
            // it in. In an 8-bit unsigned field 255.9 is cut to 255 and fits, while 256.0 does
            // not.
            fits = whole >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   whole < std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (fits) v = static_cast<T>(whole);
        } else if (j.is_number_unsigned()) {
            // Compares by value whatever the signs: 300 does not fit 8 bits, and a number above
            // the signed 64-bit maximum is not mistaken for a negative one.
            fits = std::in_range<T>(j.get<std::uint64_t>());
            if (fits) v = static_cast<T>(j.get<std::uint64_t>());
        } else {
            fits = std::in_range<T>(j.get<std::int64_t>());
            if (fits) v = static_cast<T>(j.get<std::int64_t>());
        }
        if (!fits) {
            error = j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
                    std::to_string(std::numeric_limits<T>::max()) + ")";
        }
        return fits;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json ToJson(T v, const ReferenceContext&) { return v; }
    static bool FromJson(const Json& j, T& v, const ReferenceContext&, std::string& error) {
        if (!j.is_number()) {
            error = "expected a number";
            return false;
        }
        // Whole numbers are accepted too, and the value is rounded to the precision of T.
        v = j.get<T>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static Json ToJson(const std::string& v, const ReferenceContext&) { return v; }
    static bool FromJson(const Json& j, std::string& v, const ReferenceContext&, std::string& error) {
        if (!j.is_string()) {
            error = "expected a text";
            return false;
        }
        v = j.get<std::string>();
        return true;
    }
};

// Enumerations with a name table are written by name; numbers are read as well.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json ToJson(E v, const ReferenceContext&) {
        if constexpr (NamedEnum<E>) return EnumName(v);
        else return static_cast<long long>(v);
    }
    static bool FromJson(const Json& j, E& v, const ReferenceContext&, std::string& error) {
        // The name table is not consulted, so a number that matches no member is accepted. A
        // number written as 3.0 is not an integer here and is refused.
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<long long>());
            return true;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                // The case must match, as EnumParse ignores it only on request.
                if (auto parsed = EnumParse<E>(j.get<std::string>())) {
                    v = *parsed;
                    return true;
                }
                error = "no member named '" + j.get<std::string>() + "'";
                return false;
            }
        }
        error = "expected a member name or number";
        return false;
    }
};

// Vectors, quaternions, colours and rectangles as arrays of numbers.
template <class T, int N>
struct FloatArrayCodec {
    static Json ToJson(const T& v, const ReferenceContext&) {
        // Relies on T being N floats laid out one after another; their order in memory is their
        // order in the array.
        const float* f = reinterpret_cast<const float*>(&v);
        return Json(std::vector<float>(f, f + N));
    }
    // Colours may leave out alpha (the default stays).
    static bool FromJson(const Json& j, T& v, const ReferenceContext&, std::string& error, int least = N) {
        // A lower least lets trailing numbers be left out. More than N are refused, as the loop
        // below would write past the end of v.
        if (!j.is_array() || static_cast<int>(j.size()) < least || static_cast<int>(j.size()) > N) {
            error = "expected an array of " + std::to_string(N) + " numbers";
            return false;
        }
        float* f = reinterpret_cast<float*>(&v);
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                error = "expected numbers";
                return false;
            }
            // Written as each element is checked, so when [1, 2, "x"] fails, v already holds the 1
            // and the 2.
            f[i] = j[i].get<float>();
        }
        return true;
    }
};
template <>
struct FieldCodec<Vector2> : FloatArrayCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatArrayCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : FloatArrayCodec<Vector4, 4> {};
template <>
struct FieldCodec<Quaternion> : FloatArrayCodec<Quaternion, 4> {};
template <>
struct FieldCodec<Rect> : FloatArrayCodec<Rect, 4> {};
template <>
struct FieldCodec<Color> : FloatArrayCodec<Color, 4> {
    // Hides the inherited version to pass 3 as the least count: [1, 0, 0] sets the first three
    // floats and leaves the fourth as it was.
    static bool FromJson(const Json& j, Color& v, const ReferenceContext& c, std::string& error) {
        return FloatArrayCodec::FromJson(j, v, c, error, 3);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static Json ToJson(const Ref<T>& v, const ReferenceContext& context) { return context.Write(v.get()); }
    static bool FromJson(const Json& j, Ref<T>& v, const ReferenceContext& context, std::string& error) {
        Object* target = context.Read(j, error);
        // The text, not the pointer, tells failure: a null target without an error is an empty
        // reference and clears the field.
        if (!error.empty()) return false;
        T* typed = dynamic_cast<T*>(target);
        // A component field given an object takes that object's component of its type.
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* object = dynamic_cast<GameObject*>(target); object && !typed) typed = object->GetComponent<T>();
        }
        // A GameObject that has no component of type T ends here too.
        if (target && !typed) {
            error = "the reference is of another type";
            return false;
        }
        v = Ref<T>(typed);
        return true;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& v, const ReferenceContext& context) {
        Json array = Json::array();
        for (const T& item : v) array.push_back(FieldCodec<T>::ToJson(item, context));
        return array;
    }
    static bool FromJson(const Json& j, std::vector<T>& v, const ReferenceContext& context, std::string& error) {
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        // Filled aside, so one bad item leaves v as it was.
        std::vector<T> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // A fresh item each turn gives a colour without alpha the default one, not that of the
            // item before. It also gives the codec a real bool to write to, which the elements of
            // a std::vector<bool> are not.
            T item{};
            if (!FieldCodec<T>::FromJson(j[i], item, context, error)) {
                // Each level puts its index in front, so a failure in a nested vector reads "item
                // 2: item 0: expected a number".
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
            items[i] = std::move(item);
        }
        v = std::move(items);
        return true;
    }
};

} // namespace engine

#pragma once
// One value of outside JSON (settings, clips, assets) read by key with the kind checks and
// range checks of the template fields (FieldCodec), so that a value of the wrong kind never
// throws out of its reader. A missing key is no problem: the value stays as it was.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/types/FieldCodec.h"

namespace engine {

class JsonFields {
public:
    // `source` names the data in warnings, for example "The phone settings /x/settings.json".
    explicit JsonFields(std::string source) : source_(std::move(source)) {}

    // The fields of a member object: warnings name the member before the key ("consent.location").
    JsonFields In(std::string_view member) const { return JsonFields(source_, prefix_ + std::string(member) + "."); }

    // Sets `value` from the key's value when it fits. A missing key (or an `object` that is no
    // object) leaves `value` as it was. A value that does not fit leaves it too, adds what was
    // wrong, naming the field, to `problems` ("\"color\": expected numbers ([1,\"x\",0,1])"),
    // and answers false.
    template <class T>
    bool Read(const Json& object, std::string_view key, T& value, std::string& problems) const {
        if (!object.is_object()) return true;
        const auto found = object.find(key);
        if (found == object.end()) return true;
        T read = value; // a colour without alpha keeps the alpha it had
        std::string error;
        if (FieldCodec<T>::FromJson(*found, read, ReferenceContext(), error)) {
            value = std::move(read);
            return true;
        }
        if (!problems.empty()) problems += "; ";
        problems += "\"" + prefix_ + std::string(key) + "\": " + error + " (" + Excerpt(*found) + ")";
        return false;
    }

    // The key's value when it fits, else `fallback`; a value that does not fit is logged as a
    // warning naming the source and the field.
    template <class T>
    T Get(const Json& object, std::string_view key, T fallback) const {
        std::string problem;
        if (!Read(object, key, fallback, problem))
            EngineLog::Warning(source_ + ": " + problem + "; the default is used");
        return fallback;
    }
    std::string Get(const Json& object, std::string_view key, const char* fallback) const {
        return Get<std::string>(object, key, fallback);
    }

private:
    JsonFields(std::string source, std::string prefix) : source_(std::move(source)), prefix_(std::move(prefix)) {}

    // Outside values can be megabytes long: a warning shows their start.
    static std::string Excerpt(const Json& value) {
        constexpr std::size_t kShown = 60;
        std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
        if (text.size() > kShown) text = text.substr(0, kShown) + "...";
        return text;
    }

    std::string source_;
    std::string prefix_;
};

} // namespace engine

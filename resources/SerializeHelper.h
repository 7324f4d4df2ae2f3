#pragma once
// Records to files and back: JSON (optionally enciphered with the save cipher), MS-NRBF and XML.
// The JSON operations never throw: failures are logged and answer false or none; a field
// that cannot be read keeps its default with a warning and the rest of the record loads.
#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/JsonRecord.h"
#include "engine/codec/Nrbf.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Files.h"
#include "framework/Log.h"
#include "resources/FileMgr.h"
#include "resources/SaveTextCipher.h"

namespace QX {

// A record whose XML root element is named after its class: `kTypeName` is the full name
// ("QX.PlayerInfo"), the root element the part after the last ".".
template <typename T>
concept XmlNamedRecord = engine::Record<T> && requires {
    std::string_view(T::kTypeName);
};

class SerializeHelper {
public:
    template <engine::Record T>
    static bool SerializeJson(std::string_view path, const T* obj, bool encrypt) {
        if (path.empty()) {
            Log::w("SerializeJson Without Valid Path.");
            return false;
        }
        if (!obj) {
            Log::w("SerializeJson obj is Null.");
            return false;
        }
        std::optional<std::string> text = JsonText(*obj, encrypt);
        return text && engine::WriteFileAtomically(std::string(path), *text, kSaveCrashPoint);
    }

    // The file content SerializeJson writes; none (logged) when the record cannot be written.
    template <engine::Record T>
    static std::optional<std::string> JsonText(const T& obj, bool encrypt) {
        try {
            std::string text = engine::JsonRecord::ToText(obj);
            return encrypt ? SaveTextCipher::Encipher(text) : text;
        } catch (const std::exception& error) {
            Log::e(error);
            return std::nullopt;
        }
    }

    template <engine::Record T>
    static std::optional<T> DeserializeJson(std::string_view path, bool decrypt) {
        if (path.empty()) {
            Log::w("DeserializeJson Without Valid Path.");
            return std::nullopt;
        }
        std::optional<std::string> text;
        try {
            text = ReadExistingFile(std::string(path));
        } catch (const std::exception& error) {
            Log::e(error);
            Log::w("DeserializeJson Failed!");
            return std::nullopt;
        }
        if (!text) return std::nullopt;
        return FromJsonText<T>(*text, decrypt);
    }

    // Reads the stream to its end and closes it.
    template <engine::Record T>
    static std::optional<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool decrypt) {
        if (!stream) {
            Log::w("DeserializeJson Failed!");
            return std::nullopt;
        }
        std::string text(std::istreambuf_iterator<char>(*stream), {});
        stream.reset();
        return FromJsonText<T>(text, decrypt);
    }

    // Through FileMgr: the persistent "Res/" folder first, then the package.
    template <engine::Record T>
    static std::optional<T> DeserializeJsonRelativePath(std::string_view name, bool decrypt) {
        auto bytes = FileMgr::S().ReadSync(name);
        if (!bytes) return std::nullopt;
        return FromJsonText<T>(engine::ToText(*bytes), decrypt);
    }

    static bool SerializeBinary(std::string_view path, const engine::nrbf::ClassObject* obj);
    static engine::nrbf::ClassPtr DeserializeBinary(std::unique_ptr<std::istream> stream);
    static engine::nrbf::ClassPtr DeserializeBinary(std::string_view path);

    template <XmlNamedRecord T>
    static bool SerializeXML(std::string_view path, const T* obj) {
        if (path.empty()) {
            Log::w("SerializeXML Without Valid Path.");
            return false;
        }
        if (!obj) {
            Log::w("SerializeXML obj is Null.");
            return false;
        }
        try {
            return engine::WriteFileAtomically(std::string(path),
                                               engine::XmlRecord::ToText(RootName(T::kTypeName), *obj));
        } catch (const std::exception& error) {
            Log::e(error);
            return false;
        }
    }

    template <XmlNamedRecord T>
    static std::optional<T> DeserializeXML(std::string_view path) {
        if (path.empty()) {
            Log::w("DeserializeXML Without Valid Path.");
            return std::nullopt;
        }
        try {
            std::optional<std::string> text = ReadExistingFile(std::string(path));
            if (!text) {
                Log::w("DeserializeXML File Not Exit.");
                return std::nullopt;
            }
            return engine::XmlRecord::FromText<T>(*text, RootName(T::kTypeName));
        } catch (const std::exception& error) {
            Log::e(error);
            Log::w("DeserializeXML Failed:{0}", path);
            return std::nullopt;
        }
    }

    // The crash point reached halfway through writing a JSON file (see engine/platform/CrashPoint.h).
    static constexpr std::string_view kSaveCrashPoint = "serialize-json-mid-write";

private:
    // None, silently, when there is no such file; throws when it cannot be read.
    static std::optional<std::string> ReadExistingFile(const std::string& path);
    static std::string_view RootName(std::string_view typeName);
    // One odd field costs only itself: it keeps its default and the rest of the record loads.
    static void WarnFieldKept(const std::string& field, const std::string& why);

    template <engine::Record T>
    static std::optional<T> FromJsonText(const std::string& text, bool decrypt) {
        if (text.empty()) return std::nullopt;
        try {
            return engine::JsonRecord::FromText<T>(decrypt ? SaveTextCipher::Decipher(text) : text, &WarnFieldKept);
        } catch (const std::exception& error) {
            Log::e(error);
            Log::w("DeserializeJson Failed!");
            return std::nullopt;
        }
    }
};

} // namespace QX

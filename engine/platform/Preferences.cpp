/*
 * Keeps typed preferences in a map in memory and mirrors them to one JSON file. Each public call
 * fetches the store of the running engine, or a process-wide one without an engine, and first
 * makes sure it is bound to the file in the current data folder. Changes only mark the store
 * dirty; the file is written by an explicit save, by the engine's pause and quit events, or just
 * before the store moves to another file.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// On disk: {"key": {"int": 5}, "other": {"text": "..."}, "f": {"float": 0.5}}.
// Each engine owns one (its pause and quit save it); without an engine a store of the
// process's own serves, saved only when asked.
class Store : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Preferences;
    Store() = default;
    explicit Store(Engine& engine) {
        // The event carries both directions; only entering the pause saves.
        engine.AddListener(AppEvent::Pause, [this](bool paused) {
            if (paused) Save();
        });
        engine.AddListener(AppEvent::AfterQuit, [this](bool) { Save(); });
    }
    static Store& Get() {
        Store* store = nullptr;
        if (Engine* engine = Engine::TryCurrent()) {
            store = &engine->subsystem<Store>();
        } else {
            static Store detached;
            store = &detached;
        }
        // Binding on each access is what loads the file on first use and follows a reconfigured
        // data folder.
        store->Bind();
        return *store;
    }

    template <class T>
    T Read(const std::string& key, T fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        // Types are not converted: a key written as int 5 and read as float gives the fallback.
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    void Write(const std::string& key, Value value) {
        auto it = values_.find(key);
        // Rewriting an equal value keeps the store clean and so avoids a needless save. The
        // variant comparison includes the type, so int 1 and float 1 differ.
        if (it != values_.end() && it->second == value) return;
        values_[key] = std::move(value);
        dirty_ = true;
    }
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    // Erasing an absent key adds no dirt, but |= keeps what earlier changes left.
    void Erase(const std::string& key) { dirty_ |= values_.erase(key) > 0; }
    void Clear() {
        dirty_ |= !values_.empty();
        values_.clear();
    }
    // Rebuilds the whole file from the map, so entries that Load ignored are gone after the next
    // write.
    void Save() {
        if (!dirty_) return;
        nlohmann::json file = nlohmann::json::object();
        for (auto& [key, value] : values_) {
            if (auto* i = std::get_if<int>(&value)) file[key] = {{"int", *i}};
            else if (auto* f = std::get_if<float>(&value)) file[key] = {{"float", *f}};
            else file[key] = {{"text", std::get<std::string>(value)}};
        }
        // The flag is cleared only on success, so after a failed write the next save tries again.
        if (WriteFileAtomically(path_, file.dump(1), "preferences-save-mid-write")) dirty_ = false;
    }

private:
    // The file follows the data folder, looked up again only when the paths are configured.
    void Bind() {
        unsigned version = Paths::version();
        // bound_ is needed because the version also starts at 0: without it, a process that never
        // calls Configure would look already bound and never load.
        if (bound_ && version == pathsVersion_) return;
        bound_ = true;
        pathsVersion_ = version;
        std::string path = Paths::persistentDataPath() + Preferences::kFileName;
        // A reconfiguration that leaves the folder unchanged must keep the values in memory,
        // unsaved ones included.
        if (path == path_) return;
        // Must come before path_ changes: the pending values belong to the old file, and Load then
        // clears them.
        if (dirty_) Save();
        path_ = path;
        Load();
    }

    void Load() {
        values_.clear();
        dirty_ = false;
        RemoveStaleTemporaries(path_);
        std::optional<std::string> text = ReadWholeFile(path_);
        if (!text) return;
        // With exceptions off, bad JSON gives a discarded value, which fails the object test like
        // any other non-object.
        nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
        if (!file.is_object()) {
            // The damaged file is put aside so that the next save does not overwrite it.
            std::filesystem::path aside = KeepAside(path_);
            EngineLog::Error("The preference file " + path_ + " is damaged; kept as " + aside.string() +
                             ", starting empty");
            return;
        }
        for (auto& [key, entry] : file.items()) {
            // An entry holds exactly one member, its name being the type and its content the
            // value.
            if (entry.is_object() && entry.size() == 1) {
                const std::string& type = entry.begin().key();
                const nlohmann::json& value = entry.begin().value();
                if (type == "int" && value.is_number_integer()) {
                    values_[key] = value.get<int>();
                    continue;
                }
                // Accepts whole numbers as well, so {"float": 2} loads as 2.0.
                if (type == "float" && value.is_number()) {
                    values_[key] = value.get<float>();
                    continue;
                }
                if (type == "text" && value.is_string()) {
                    values_[key] = value.get<std::string>();
                    continue;
                }
            }
            EngineLog::Warning("Preference '" + key + "' in " + path_ + " has an unknown form; ignored");
        }
    }

    std::string path_;
    bool bound_ = false;
    unsigned pathsVersion_ = 0;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

const SubsystemRegistration registration(SubsystemSlot::Preferences, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<Store>(engine);
});

} // namespace

// The type of the default picks the variant alternative that Read looks for.
int Preferences::GetInt(const std::string& key, int defaultValue) { return Store::Get().Read(key, defaultValue); }
void Preferences::SetInt(const std::string& key, int value) { Store::Get().Write(key, value); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Store::Get().Read(key, defaultValue); }
void Preferences::SetFloat(const std::string& key, float value) { Store::Get().Write(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Store::Get().Read(key, defaultValue);
}
void Preferences::SetString(const std::string& key, const std::string& value) { Store::Get().Write(key, value); }
bool Preferences::HasKey(const std::string& key) { return Store::Get().Has(key); }
void Preferences::DeleteKey(const std::string& key) { Store::Get().Erase(key); }
void Preferences::DeleteAll() { Store::Get().Clear(); }
void Preferences::Save() { Store::Get().Save(); }

} // namespace engine

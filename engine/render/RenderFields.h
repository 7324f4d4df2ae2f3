/*
 * Turns asset pointers, enums and particle settings into JSON and back, one FieldCodec
 * specialization per field type. Asset pointers go through AssetLinks, which keeps a table of weak
 * links per asset type; shaders are looked up by name instead. Records walk their members through
 * Describe and hand each one to the codec of its own type, so errors gain the member's key on the
 * way out. A reader returns false with a reason in `error` when the JSON doesn't fit.
 */
#pragma once
// How rendering assets and particle settings are written in templates and copied by
// Instantiate. An asset field holds a name, which the finder that the resource layer sets
// resolves (null when unset); a copy made in this process refers to the very same asset
// through a link ("@" and a number), so clones share their template's meshes and materials.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/types/FieldCodec.h"

// These lists are written by hand: an enumerator added to one of the enums is not picked up here
// until it gets its own ENGINE_ENUM_VALUE.
ENGINE_ENUM(engine::FilterMode, ENGINE_ENUM_VALUE(engine::FilterMode, Point),
            ENGINE_ENUM_VALUE(engine::FilterMode, Bilinear), ENGINE_ENUM_VALUE(engine::FilterMode, Trilinear));
ENGINE_ENUM(engine::TextureWrapMode, ENGINE_ENUM_VALUE(engine::TextureWrapMode, Repeat),
            ENGINE_ENUM_VALUE(engine::TextureWrapMode, Clamp), ENGINE_ENUM_VALUE(engine::TextureWrapMode, Mirror));
ENGINE_ENUM(engine::RenderTextureFormat, ENGINE_ENUM_VALUE(engine::RenderTextureFormat, ARGB32),
            ENGINE_ENUM_VALUE(engine::RenderTextureFormat, ARGBHalf));
ENGINE_ENUM(engine::ParticleSimulationSpace, ENGINE_ENUM_VALUE(engine::ParticleSimulationSpace, Local),
            ENGINE_ENUM_VALUE(engine::ParticleSimulationSpace, World));
ENGINE_ENUM(engine::ParticleShapeType, ENGINE_ENUM_VALUE(engine::ParticleShapeType, Sphere),
            ENGINE_ENUM_VALUE(engine::ParticleShapeType, Hemisphere),
            ENGINE_ENUM_VALUE(engine::ParticleShapeType, Cone), ENGINE_ENUM_VALUE(engine::ParticleShapeType, Box));
ENGINE_ENUM(engine::ParticleRenderMode, ENGINE_ENUM_VALUE(engine::ParticleRenderMode, Billboard),
            ENGINE_ENUM_VALUE(engine::ParticleRenderMode, Stretch));

namespace engine {

// The state is static per T and belongs to the process, not to an engine. Links hold weak
// pointers, so writing an asset down never keeps it alive.
template <class T>
class AssetLinks {
public:
    using Finder = std::function<std::shared_ptr<T>(const std::string& name)>;
    // Replaces the finder for this asset type only; with an empty one, plain names resolve to null
    // while links still work.
    static void SetFinder(Finder finder) { State().finder = std::move(finder); }

    // A link that Resolve turns back into this asset while it lives.
    static std::string Link(const std::shared_ptr<T>& asset) {
        auto& state = State();
        // Looks for a link already given to this asset, so copying it repeatedly yields the same
        // text, and drops dead entries met on the way. The walk stops at the match, so dead
        // entries behind it stay until a later call reaches them.
        for (auto it = state.links.begin(); it != state.links.end();) {
            if (it->second.expired()) it = state.links.erase(it);
            else if (it->second.lock() == asset) return "@" + std::to_string(it->first);
            else ++it;
        }
        // Numbers only go up and are not reused: if "@1" dies and is erased, the next new asset
        // gets "@2", so an old "@1" finds nothing rather than a different asset.
        int id = state.nextId++;
        state.links[id] = asset;
        return "@" + std::to_string(id);
    }

    static std::shared_ptr<T> Resolve(const std::string& text) {
        auto& state = State();
        // A leading "@" always means a link and never reaches the finder, so an asset whose name
        // starts with it can't be found by name. "@12" looks up 12; an erased or expired entry
        // gives null.
        if (!text.empty() && text[0] == '@') {
            auto found = state.links.find(std::atoi(text.c_str() + 1));
            return found != state.links.end() ? found->second.lock() : nullptr;
        }
        return state.finder ? state.finder(text) : nullptr;
    }

private:
    struct Links {
        Finder finder;
        std::map<int, std::weak_ptr<T>> links;
        int nextId = 1;
    };
    static Links& State() {
        static Links links;
        return links;
    }
};

// Null is a value of its own here: an empty pointer is written as JSON null and reads back
// successfully as empty, while a name that resolves to nothing is an error.
template <class T>
struct AssetCodec {
    static Json ToJson(const std::shared_ptr<T>& v, const ReferenceContext&) {
        return v ? Json(AssetLinks<T>::Link(v)) : Json(nullptr);
    }
    static bool FromJson(const Json& j, std::shared_ptr<T>& v, const ReferenceContext&, std::string& error) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) {
            error = "expected an asset name";
            return false;
        }
        // The field is assigned before the check, so an unresolved name leaves it null as well as
        // returning false. A JSON value of the wrong type leaves it untouched.
        v = AssetLinks<T>::Resolve(j.get<std::string>());
        if (!v) error = "no asset named '" + j.get<std::string>() + "'";
        return v != nullptr;
    }
};

// Each pointer type has its own link table: "@1" written for a Texture2D field and "@1" written
// for a Texture field may be different assets, so a link must be read by the codec that wrote it.
template <>
struct FieldCodec<std::shared_ptr<Material>> : AssetCodec<Material> {};
template <>
struct FieldCodec<std::shared_ptr<Mesh>> : AssetCodec<Mesh> {};
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> : AssetCodec<Texture2D> {};
template <>
struct FieldCodec<std::shared_ptr<Texture>> : AssetCodec<Texture> {};
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : AssetCodec<Sprite> {};

// Shaders go by their own names.
template <>
struct FieldCodec<std::shared_ptr<Shader>> {
    // No link is needed, since the name leads back through Shader::Find. A copy therefore gets
    // whatever shader Find returns for that name at the time of reading.
    static Json ToJson(const std::shared_ptr<Shader>& v, const ReferenceContext&) {
        return v ? Json(v->name()) : Json(nullptr);
    }
    static bool FromJson(const Json& j, std::shared_ptr<Shader>& v, const ReferenceContext&, std::string& error) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) {
            error = "expected a shader name";
            return false;
        }
        v = Shader::Find(j.get<std::string>());
        if (!v) error = "no shader named '" + j.get<std::string>() + "'";
        return v != nullptr;
    }
};

// A number, or [min, max].
template <>
struct FieldCodec<MinMaxCurve> {
    static Json ToJson(const MinMaxCurve& v, const ReferenceContext&) {
        // Equal bounds collapse to the short form: 2 and 2 are written as 2, while 1 and 3 become
        // [1, 3]. The order matters, as the reader takes the first number as the minimum argument.
        if (v.constantMin == v.constantMax) return v.constantMax;
        return Json::array({v.constantMin, v.constantMax});
    }
    static bool FromJson(const Json& j, MinMaxCurve& v, const ReferenceContext&, std::string& error) {
        if (j.is_number()) {
            v = MinMaxCurve(j.get<float>());
            return true;
        }
        // The size must be exactly two; [1] and [1, 2, 3] are both refused and leave the curve as
        // it was.
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            v = MinMaxCurve(j[0].get<float>(), j[1].get<float>());
            return true;
        }
        error = "expected a number or [min, max]";
        return false;
    }
};

// A colour, or [colour, colour] to draw between.
template <>
struct FieldCodec<MinMaxGradient> {
    static Json ToJson(const MinMaxGradient& v, const ReferenceContext& c) {
        if (v.colorMin == v.colorMax) return FieldCodec<Color>::ToJson(v.colorMax, c);
        return Json::array({FieldCodec<Color>::ToJson(v.colorMin, c), FieldCodec<Color>::ToJson(v.colorMax, c)});
    }
    static bool FromJson(const Json& j, MinMaxGradient& v, const ReferenceContext& c, std::string& error) {
        Color single;
        // The single colour is tried first, so any JSON that the Color codec accepts is taken as
        // one colour before the pair form is considered.
        if (FieldCodec<Color>::FromJson(j, single, c, error)) {
            v = MinMaxGradient(single);
            return true;
        }
        // The failed first try may have left its message behind; without this a valid pair would
        // succeed with an error text still set.
        error.clear();
        Color a, b;
        if (j.is_array() && j.size() == 2 && FieldCodec<Color>::FromJson(j[0], a, c, error) &&
            FieldCodec<Color>::FromJson(j[1], b, c, error)) {
            v = MinMaxGradient(a, b);
            return true;
        }
        error = "expected a colour or [colour, colour]";
        return false;
    }
};

// A settings record as an object of named members, each optional.
template <class Record>
struct RecordCodec {
    static Json ToJson(const Record& v, const ReferenceContext& c) {
        Json out = Json::object();
        // Describe takes a mutable record because reading and writing share it. The cast is sound
        // only as long as this callback does no more than read the members.
        Record::Describe(const_cast<Record&>(v), [&](const char* key, auto& member) {
            out[key] = FieldCodec<std::decay_t<decltype(member)>>::ToJson(member, c);
        });
        return out;
    }
    static bool FromJson(const Json& j, Record& v, const ReferenceContext& c, std::string& error) {
        if (!j.is_object()) {
            error = "expected an object";
            return false;
        }
        // Works on a copy, so a bad member halfway through leaves the caller's record unchanged.
        // Starting from `v` rather than a fresh Record lets keys absent from the JSON keep their
        // current values. Keys that Describe doesn't name are ignored.
        Record read = v;
        bool ok = true;
        Record::Describe(read, [&](const char* key, auto& member) {
            auto found = j.find(key);
            // Describe can't be stopped midway, so after the first failure the remaining members
            // are skipped here, which also keeps the first error from being overwritten.
            if (!ok || found == j.end()) return;
            if (!FieldCodec<std::decay_t<decltype(member)>>::FromJson(*found, member, c, error)) {
                // Each level of records puts its key in front, so a bad curve under key "a" in a
                // record under key "b" reports "b: a: expected a number or [min, max]".
                error = std::string(key) + ": " + error;
                ok = false;
            }
        });
        if (ok) v = read;
        return ok;
    }
};

// Nested records work because a member's type picks its own codec; a new settings record needs a
// Describe and a line like these.
template <>
struct FieldCodec<ParticleBurst> : RecordCodec<ParticleBurst> {};
template <>
struct FieldCodec<ParticleMainModule> : RecordCodec<ParticleMainModule> {};
template <>
struct FieldCodec<ParticleEmissionModule> : RecordCodec<ParticleEmissionModule> {};
template <>
struct FieldCodec<ParticleShapeModule> : RecordCodec<ParticleShapeModule> {};
template <>
struct FieldCodec<ParticleOverLifetime> : RecordCodec<ParticleOverLifetime> {};
template <>
struct FieldCodec<ParticleQuadStyle> : RecordCodec<ParticleQuadStyle> {};

} // namespace engine

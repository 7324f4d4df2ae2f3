#pragma once
// Owns every tween body: slots addressed by weak ids, the list of top-level tweens that the
// frame update advances, and the deferred freeing that lets callbacks kill any tween,
// their own included, while a walk is under way. Each engine owns one, advanced in its frame
// after Update; without an engine the package runs on one of its own, stepped by hand.
#include "engine/anim/TweenBody.h"
#include "engine/core/Subsystem.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::tween_detail {

class TweenManager : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Tweens;
    TweenManager() = default;
    explicit TweenManager(Engine& engine);
    static TweenManager& Get();

    TweenSettings settings;

    // A new top-level body with the package's defaults, playing from the next update.
    template <class B, class... Args>
    B& Create(Args&&... args) {
        std::unique_ptr<Body> body = Reuse<B>(args...);
        if (!body) body = std::make_unique<B>(std::forward<Args>(args)...);
        B& created = static_cast<B&>(*body);
        Register(std::move(body));
        return created;
    }

    Body* Find(TweenId id) const;
    // Moves the tween into the sequence at `at` seconds; a warning when it cannot go there.
    void Adopt(SequenceBody& sequence, Body& tween, float at, std::string_view operation);

    void Kill(Body& body, bool complete);
    int KillByTarget(std::uint64_t key, bool complete);
    int KillAll(bool complete);
    bool IsTweening(std::uint64_t key) const;
    int ActiveCount() const;

    // Runs `move` on a top-level body under the safe-mode guard; kills it when it
    // completed and auto-kill is on.
    template <class F>
    void Drive(Body& body, F&& move) {
        Busy busy(*this);
        Guarded(body, [&] { move(); });
        if (!body.killed && body.completed && body.autoKill) Kill(body, false);
    }

    void Update(float deltaTime, float unscaledDeltaTime);

    void Info(std::string_view line) const;
    void Warn(std::string_view line) const;
    void Error(std::string_view line) const;

private:
    struct Slot {
        std::unique_ptr<Body> body;
        std::uint32_t generation = 1;
    };
    // Frees killed bodies when the outermost operation ends.
    class Busy {
    public:
        explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
        ~Busy() {
            if (--manager_.busy_ == 0) manager_.FreeKilled();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& manager_;
    };

    template <class B, class... Args>
    std::unique_ptr<Body> Reuse(const Args&... args) {
        if (!settings.recycleTweens) return nullptr;
        auto found = pool_.find(typeid(B));
        if (found == pool_.end() || found->second.empty()) return nullptr;
        std::unique_ptr<Body> body = std::move(found->second.back());
        found->second.pop_back();
        static_cast<B&>(*body) = B(args...);
        return body;
    }
    void Register(std::unique_ptr<Body> body);
    void Guarded(Body& body, const std::function<void()>& move);
    void KillTree(Body& body, bool silently);
    void FreeKilled();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Body*> active_;
    std::vector<Body*> killed_;
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<Body>>> pool_;
    int busy_ = 0;
    bool activeListStale_ = false; // killed or nested bodies still listed in active_
    // The engine's frame step that advances the tweens, running only while there are some.
    Engine* engine_ = nullptr;
    int system_ = 0;
};

} // namespace engine::tween_detail

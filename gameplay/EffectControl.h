#pragma once
// The play-scene singleton of the effects: a pool for every effect the items and the knife
// use, made at the start of play; cut effects placed from them; the pillow's marker; the
// gift's fragments; and the level-complete display that matches the won level's kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "gameplay/TemplateLoad.h"
#include "resources/ResLoader.h"

namespace QX {

enum class EffectType { Clastic = 0, Juice = 1, Sparging = 2 };

class EffectControl : public TMonoSingleton<EffectControl> {
public:
    void InitMgr();
    // One pooled effect under the parent (none: at the top), just in front of the knife line;
    // a splash sits at the road's item height. The local position argument is not used.
    void PlayEffect(engine::Transform* parentTrs, engine::Vector3 localPosition, const std::string& effectname,
                    EffectType type);
    // The display of the won level's kind (none: the juicer).
    void PlayCompleteAnim(const std::optional<std::string>& type);
    void PlayGiftFrac(engine::GameObject* gift);
    // A marker that follows the row's pillow.
    void PlayCai();
    void RecycleCai();
    // An effect under the parent at a world position (and rotation), shown, with every
    // particle system in it restarted, the hidden ones included.
    void PlayParticleSystem(engine::GameObject& effect, engine::Vector3 position, engine::Transform* parent);
    void PlayParticleSystem(engine::GameObject& effect, engine::Vector3 position, engine::Quaternion rotation,
                            engine::Transform* parent);
    // An effect at its parent's position, left as shown or hidden as it is; only the particle
    // systems of its shown children restart.
    void PlayParticleSystem(engine::GameObject& effect, engine::Transform* parent);
    void OnDestroy() override;

    // The effects every play needs besides the items' own, with their pool sizes.
    static const std::vector<TemplatePool>& FixedPools();
    // The display child and its sound for a won level's kind.
    struct Display {
        std::string name;
        enum class Sound { None, GiftBox, Juicer, Salad } sound = Sound::None;
    };
    static Display DisplayFor(const std::optional<std::string>& type);

    engine::Ref<engine::GameObject> m_CompleteEffect;
    std::string m_EffectName;
    engine::Ref<engine::GameObject> m_Frac;
    engine::Ref<engine::GameObject> m_CaiEffect;
    engine::Ref<engine::GameObject> m_EffectRoot;
    std::shared_ptr<ResLoader> m_ResLoader;
    std::vector<std::string> m_EFJuiceNames;
    std::vector<std::string> m_EFSpargingNames;
    std::vector<std::string> m_EFClasticNames;

    static constexpr float kFollowTick = 0.02f;
    static constexpr float kGiftBoxSoundDelay = 0.6f;
    static constexpr float kJuicerSoundDelay = 2.7f;
    static constexpr float kFragmentLife = 2;
    static constexpr float kEffectZ = -0.985f;

private:
    void OnCaiFollow(int);
    int m_CaiTimer = -1;
};

} // namespace QX

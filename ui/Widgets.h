#pragma once
// Widgets for screen templates: a button that plays a click sound, a toggle that switches
// between two objects, a progress bar over several fill images, a label counting seconds, a
// raw image showing a picture downloaded by URL, and an invisible area that takes hits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/Run.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Toggle;
} // namespace engine

namespace QX {

class AbstractRes;

class SoundButton : public engine::Button {
public:
    static bool enableSoundButton() { return s_EnableSoundButton; }
    static void set_enableSoundButton(bool enable) { s_EnableSoundButton = enable; }
    static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void set_defaultClickSound(std::string sound) { s_defaultClickSound = std::move(sound); }

    void OnPointerClick(engine::PointerEventData& data) override;
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void set_isSoundEnable(bool enable) { m_IsSoundEnable = enable; }

    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;
};

class ToggleExtend : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> m_EnableStateRoot;
    engine::Ref<engine::GameObject> m_DisableStateRoot;

protected:
    void Awake() override;

private:
    void Apply(bool on);
};

class MultiStepProgressBar : public engine::MonoBehaviour {
public:
    float progress() const { return m_Progress; }
    // Clamped to [0, 1].
    void set_progress(float progress);
    const std::vector<float>& precents() const { return m_Precents; }
    void set_precents(std::vector<float> precents);
    // Takes every child's image and each one's share from its width, then redraws.
    void Validate();

    bool m_AutoBiild = false;
    std::vector<engine::Ref<engine::Image>> m_TargetImages;
    float m_Progress = 0;
    std::vector<float> m_Precents;

protected:
    void Awake() override;

private:
    void BuildShares();
    void Redraw();
};

enum class TimeMode : std::int32_t { Normal = 0, CoundDown = 1 };

class TimeLabel : public engine::MonoBehaviour {
public:
    using TimeFormater = std::function<std::string(int)>;

    void SetTime(int time);
    int time() const { return m_Time; }
    bool isRunning() const { return m_IsRunning; }
    void set_isRunning(bool running) { m_IsRunning = running; }

    engine::Ref<engine::Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    Run<> OnTimeReach;
    TimeFormater CustomFormater;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick(int timerId = 0);

    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
    int m_TickTimer = 0;
};

class NetImageView : public engine::MonoBehaviour {
public:
    const std::string& imageUrl() const { return m_Url; }
    void set_imageUrl(const std::string& url);
    const std::string& prefixKey() const { return m_PrefixKey; }
    void set_prefixKey(std::string key) { m_PrefixKey = std::move(key); }
    void RegisterShowCallback(std::function<void()> callback) { m_ShowCallback = std::move(callback); }
    // Whether the view holds a resource as the current or the previous picture.
    bool holdsCurrent() const { return static_cast<bool>(m_Res); }
    bool holdsPrevious() const { return static_cast<bool>(m_PreRes); }

    engine::Ref<engine::RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_HideWhenLoading = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Request();
    void OnLoaded(bool ok, AbstractRes& res);
    void Release(std::shared_ptr<AbstractRes>& res);

    std::shared_ptr<AbstractRes> m_Res;
    std::shared_ptr<AbstractRes> m_PreRes;
    std::function<void()> m_ShowCallback;
};

// Draws nothing, takes pointer hits over its rectangle.
class RaycastArea : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

} // namespace QX

#pragma once
// Small layout tools for UI rectangles, cameras and followers: a rectangle sized after
// another, a pop-up opened at the pointer towards the screen centre, an orthographic camera
// sized from a reference resolution, a rectangle fitted to corner points, an icon centred
// with its text, a target moved by a progress value, and a follower of a scene object.
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace QX {

class SizeAdjuster : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> m_Target;
    engine::Vector2 m_Offset;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_SelfTransform;
};

class PositionAdjuster : public engine::MonoBehaviour {
public:
    void AdjustPosition();

    engine::Ref<engine::RectTransform> m_Root;
    engine::Vector2 m_Offset;
    float m_AnimTime = 0.2f;
    engine::Ease m_AnimEase = engine::Ease::OutQuint;
    engine::Vector2 m_CenterVec{0.5f, 0.5f};

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_ParentRect;
};

enum class MatchMode : int { Width = 0, Height = 1 };

class CameraSizeAdjuster : public engine::MonoBehaviour {
public:
    // The orthographic size that fits the reference resolution on a screen of this aspect.
    static float SizeFor(engine::Vector2 referenceResolution, float referencePixelsPerUnit, MatchMode mode,
                         bool needFit, float screenWidth, float screenHeight);

    engine::Vector2 m_ReferenceResolution;
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    engine::Ref<engine::Camera> m_Camera;

protected:
    void Awake() override;
};

class RectTransformModify : public engine::MonoBehaviour {
public:
    // Corners 0 and 2 are opposite; fewer than four points change nothing.
    void SetLocatingPoints(const std::vector<engine::Vector2>& points);
    void SetLocatingPoints(const std::vector<engine::Vector2>& points, engine::Vector2 sizeOffset,
                           engine::Vector2 positionOffset);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

class UICenterHelper {
public:
    // Icon then text, `offset` apart, centred on x = 0 together.
    static void CenterImageWithText(engine::Image* img, engine::Text* text, float offset);
};

class ProgressPositionSetter : public engine::MonoBehaviour {
public:
    float progress() const { return m_Progress; }
    // Not clamped: beyond 1 the target passes the end position.
    void set_progress(float progress);

    float m_Progress = 0;
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_StartLocalPosition;
    engine::Vector3 m_EndLocalPosition;
};

class FollowTarget : public engine::MonoBehaviour {
public:
    engine::Transform* target() const { return m_Target.get(); }
    void set_target(engine::Transform* target);
    // Places itself at the target plus the offset, without the axis factors.
    void Validate();

    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_Offset;
    engine::Vector3 m_Axis{1, 1, 1};
    bool m_LookAtTarget = false;

protected:
    void LateUpdate() override;

private:
    void Follow();
    void LookAlongOffset();
};

} // namespace QX

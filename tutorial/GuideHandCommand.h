#pragma once
// The pointing hand: a command that opens the hand panel over a UI node, and the panel,
// which keeps the hand on the node, nudging it along a vector, with an optional tip text.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorial/AbstractGuideCommand.h"
#include "ui/AbstractPanel.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace QX {

class IUINodeFinder;

class GuideHandCommand : public AbstractGuideCommand {
public:
    // 0: a node finder; 1: whether the hand closes when the step ends normally; 2, 3, 4: the
    // hand's offset, its nudge and the tip's position, each "x|y|z"; 5: the tip text.
    void SetParam(const ObjectArray& pv) override;

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Vector3 m_Offset;
    engine::Vector3 m_MoveTo;
    engine::Vector3 m_TipPosition;
    std::string m_TipText;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void ReadParams(const ObjectArray& pv);
};

class GuideHandPanel : public AbstractPanel {
public:
    // 0: the node to follow; 1: the hand's offset; 2: its nudge; 3: the tip's local position;
    // 4 (optional): the tip text.
    void OnPanelOpen(const ObjectArray& args) override;
    engine::Vector3 GetHandPos() const;

    engine::Ref<engine::Transform> m_HandImage;
    engine::Ref<engine::Text> m_TipText;
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_OffsetPos;
    engine::Vector3 m_MoveToPos{0, 15, 0};
    engine::Vector3 m_OldPos;
    float m_FlySpeed = 500;

protected:
    void Update() override { PlaceHand(); }

private:
    // Moves the hand onto the target when the target's x or y changed, and restarts its nudge.
    void PlaceHand();

    bool m_HasPlaced = false;
};

} // namespace QX

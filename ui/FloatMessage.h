#pragma once
// Toasts: short texts shown above every screen, each drifting from a start to an end point
// and fading out. Texts that come faster than the spacing wait on a stack, newest first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/TSingleton.h"
#include "ui/AbstractPanel.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace QX {

class GameObjectPool;

// The process-wide front any code shows a toast through.
class FloatMessage : public TSingleton<FloatMessage> {
public:
    void ShowMsg(const std::string& msg);
    // Through the light message panel, which has no registry entry: nothing shows.
    void ShowLightMsg(const std::string& msg);
};

struct FloatMsg {
    std::string m_Message;
    const std::string& message() const { return m_Message; }
};

// On the toast template: the text element that shows the message.
class FloatMessageItem : public engine::MonoBehaviour {
public:
    void SetFloatMsg(const FloatMsg& msg);

    engine::Ref<engine::Text> m_Text;
};

class FloatMessagePanel : public AbstractPanel {
public:
    std::int32_t sortIndex() const override;
    void OnUIInit() override;
    void OnOpen() override { m_IsOpen = true; }
    void OnClose() override { m_IsOpen = false; }
    void BeforDestroy() override;
    void OnPanelOpen(const ObjectArray& args) override;

    void ShowMsg(const std::string& msg) { PlayFloatMessage(msg); }
    void PlayFloatMessage(const std::string& msg);
    bool CheckIsShowAble() const;

    // Toasts in flight and texts waiting, for tests and diagnostics.
    int animItemCount() const { return m_AnimItemCount; }
    std::size_t waitingCount() const { return m_MsgList.size(); }

    engine::Ref<engine::GameObject> m_Prefab;
    engine::Ref<engine::Transform> m_Root;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    float m_AnimTime = 1;
    float m_SendOffsetTime = 0.1f;

protected:
    void Update() override;

private:
    void InitFloatMessage();
    void ShowMsg(const FloatMsg& msg, bool check);
    void OnItemFaded(engine::GameObject* item);

    std::vector<FloatMsg> m_MsgList;
    std::shared_ptr<GameObjectPool> m_GameObjectPool;
    float m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    bool m_IsOpen = false;
    bool m_IsInit = false;
    engine::Color m_InitColor = engine::Color::white();
    engine::Color m_InitImageColor = engine::Color::white();
};

} // namespace QX

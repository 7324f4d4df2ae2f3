#pragma once
// The game's start as a scene-component module of the game root: its steps run one after
// another from the frame it is started; after the last one it tells its finish listener and
// removes itself from the root.
#include <memory>

#include "framework/Com.h"
#include "framework/ExecuteNode.h"
#include "framework/Run.h"

namespace QX {

class AbstractStartProcess : public AbstractMonoModule {
public:
    // A null step is ignored; the container is made by the first step.
    void Append(std::shared_ptr<ExecuteNode> node);
    void SetFinishListener(Run<> listener) { m_OnProcessFinish = std::move(listener); }

    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }

protected:
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override { InitExechuteContainer(); }
    void OnComStart() override;
    void Update() override;

private:
    std::shared_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Run<> m_OnProcessFinish;
};

// The four start steps: environment, tables, modules, login.
class StartProcessModule : public AbstractStartProcess {
protected:
    void InitExechuteContainer() override;
};

} // namespace QX

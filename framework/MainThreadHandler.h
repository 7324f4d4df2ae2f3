#pragma once
// The main thread's task loop: any thread posts, and the loop runs once per frame inside the
// engine's update, so its tasks and actions may use scene objects. A scene singleton on the
// application loop's object.
#include <memory>
#include <string_view>

#include "framework/Singleton.h"
#include "framework/TaskLoop.h"
#include "framework/ThreadTask.h"

namespace QX {

class MainThreadHandler;

template <>
struct TMonoSingletonAttribute<MainThreadHandler> {
    static constexpr std::string_view AbsolutePath = "[App]/AppLoopMgr";
};

class MainThreadHandler : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override { m_TaskLoop.PostTask(std::move(task)); }
    void PostAction(Run<> action) override { m_TaskLoop.PostAction(std::move(action)); }

protected:
    void Update() override { m_TaskLoop.OnceLoop(); }

private:
    TaskLoop m_TaskLoop;
};

} // namespace QX

/*
 * Opens the transition panel with these parameters; without a UI manager nothing happens.
 */
#include "ui/TransitionHelper.h"

#include "ui/UIMgr.h"

namespace QX {

void TransitionHelper::OpenParam::Open() {
    // shared_from_this needs an owning shared_ptr, which CreateBuilder provides.
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(EngineUI::TransitionPanel, nullptr, ObjectArray{shared_from_this()});
}

} // namespace QX

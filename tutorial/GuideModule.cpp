/*
 * Runs the tutorial's start-up on request. The custom trigger and command are registered before
 * tracking starts, so the factories already know their class names when guide texts are turned
 * into objects. Without a config nothing happens.
 */
#include "tutorial/GuideModule.h"

#include "framework/AppConfig.h"
#include "tutorial/GuideCommands.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideTriggers.h"

namespace QX {

void GuideModule::StartGuide() {
    std::shared_ptr<AppConfig> config = AppConfig::S();
    if (!config || !config->isGuideActive()) return;
    InitCustomTrigger();
    InitCustomCommand();
    if (GuideMgr* mgr = GuideMgr::S()) mgr->StartGuideTrack();
}

void GuideModule::InitCustomTrigger() {
    if (GuideMgr* mgr = GuideMgr::S()) mgr->RegisterGuideTrigger<FirstStartTrigger>();
}

void GuideModule::InitCustomCommand() {
    if (GuideMgr* mgr = GuideMgr::S()) mgr->RegisterGuideCommand<ButtonActiveSkillCommand>();
}

} // namespace QX

/*
 * Decides which guides are watched and stores their progress in the data record. StartGuideTrack
 * sorts unfinished guides into a tracked list and a waiting list, depending on the guide each
 * requires. A finished guide is saved and leaves the tracked list, then the rows waiting for it
 * are started. Starting a guide can finish it and re-enter these methods, so the loops copy what
 * they use and check their index again.
 */
#include "tutorial/GuideMgr.h"

#include <algorithm>

#include "resources/DataRecord.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideCommands.h"
#include "tutorial/GuideHandCommand.h"
#include "tutorial/HighlightUICommand.h"
#include "tutorial/UINodeFinder.h"

namespace QX {

void GuideMgr::OnSingletonInit() {
    RegisterGuideCommand<ButtonHackCommand>();
    RegisterGuideCommand<DelayCommand>();
    RegisterGuideCommand<HighlightUICommand>();
    RegisterGuideCommand<GuideHandCommand>();
    RegisterGuideCommand<PlayAudioCommand>();
    RegisterGuideCommand<EventPauseCommand>();
    RegisterGuideCommand<MonoFuncCall>();
    RegisterGuideCommand<OpenPanelCommand>();
    RegisterGuideCommand<ButtonCommand>();
    RegisterGuideTrigger<TopPanelTrigger>();
    RegisterGuideTrigger<UINodeVisibleTrigger>();
    RegisterGuideTrigger<EventTrigger>();
    RegisterGuideTrigger<EmptyTrigger>();
    RegisterRuntimeParam<UINodeFinder>();
    // MonoFuncCall is registered twice, here as a runtime parameter and above as a command,
    // because each factory has its own table.
    RegisterRuntimeParam<MonoFuncCall>();
}

void GuideMgr::StartGuideTrack() {
    for (const RecordPtr<TDGuide>& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        // A required id below 1 means no requirement. A row requiring guide 3 waits until guide 3
        // is saved as finished.
        if (row->requireGuideId() < 1 || IsGuideFinish(row->requireGuideId()))
            m_TrackingGuideList.push_back(std::make_shared<Guide>(row->id()));
        else m_UnTrackingGuide.push_back(row);
    }
    bool removed = false;
    // Starting a guide may finish guides and add released ones: the list is read anew.
    for (std::size_t i = m_TrackingGuideList.size(); i-- > 0;) {
        if (i >= m_TrackingGuideList.size()) continue;
        // The copy keeps the guide alive when it is removed from the list during its own start.
        std::shared_ptr<Guide> guide = m_TrackingGuideList[i];
        if (guide->StartTrack()) continue;
        // A guide that cannot be tracked counts as finished, so that guides requiring it are not
        // held back.
        SaveFinishGuideID(guide->guideID());
        Remove(*guide);
        removed = true;
    }
    if (removed) ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    // Repeats because a guide marked finished can release a row already passed. With 4 requiring 3
    // and then 5 requiring 4, the backward pass skips 5, marks 4 if it cannot be tracked, and the
    // next pass takes 5. Each repeat follows an erased row.
    while (!m_UnTrackingGuide.empty()) {
        bool marked = false;
        for (std::size_t i = m_UnTrackingGuide.size(); i-- > 0;) {
            if (i >= m_UnTrackingGuide.size()) continue;
            RecordPtr<TDGuide> row = m_UnTrackingGuide[i];
            if (row->requireGuideId() < 1 || !IsGuideFinish(row->requireGuideId())) continue;
            // Erased before the start, so a nested scan cannot start the same row twice.
            m_UnTrackingGuide.erase(m_UnTrackingGuide.begin() + static_cast<std::ptrdiff_t>(i));
            if (!TrackGuide(row->id())) marked = true;
        }
        if (!marked) return;
    }
}

void GuideMgr::FinishGuide(Guide& guide) {
    // The tracked list may hold the last owner, and the guide is still used after Remove.
    std::shared_ptr<Guide> alive = guide.shared_from_this();
    Remove(guide);
    // Saved before the waiting rows are started, since nested checks ask IsGuideFinish.
    SaveFinishGuideID(guide.guideID());
    bool marked = false;
    for (std::size_t i = m_UnTrackingGuide.size(); i-- > 0;) {
        if (i >= m_UnTrackingGuide.size()) continue;
        RecordPtr<TDGuide> row = m_UnTrackingGuide[i];
        if (row->requireGuideId() != guide.guideID()) continue;
        m_UnTrackingGuide.erase(m_UnTrackingGuide.begin() + static_cast<std::ptrdiff_t>(i));
        if (!TrackGuide(row->id())) marked = true;
    }
    if (marked) ReCheckUnTrackGuide();
}

bool GuideMgr::TrackGuide(int guideID) {
    // Listed before it starts, so a guide that finishes while starting leaves the list.
    auto guide = std::make_shared<Guide>(guideID);
    m_TrackingGuideList.push_back(guide);
    if (guide->StartTrack()) return true;
    SaveFinishGuideID(guideID);
    Remove(*guide);
    return false;
}

void GuideMgr::FinishStep(int guideID, int stepID) {
    IDataRecord& record = DataRecord::S();
    const std::string key = GetLastKeyStepKey(guideID);
    const int saved = record.GetInt(key, 0);
    // Saved progress never moves backwards.
    if (saved >= stepID) return;
    RecordPtr<TDGuideStep> row = TDGuideStepTable::GetData(stepID);
    if (!row) return;
    int store = 0;
    if (row->keyFrame()) {
        store = stepID;
    } else {
        // Looks for the latest key frame not after this step; the early break relies on ascending
        // ids. With key frames 11 and 13, finishing 12 stores 11, or nothing if 11 is already
        // saved.
        const auto rows = TDGuideStepTable::GetDataAsGuideID(guideID);
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (!(*it)->keyFrame()) continue;
            if ((*it)->id() <= saved) break;
            if ((*it)->id() <= stepID) {
                store = (*it)->id();
                break;
            }
        }
    }
    if (store == 0) return;
    record.SetInt(key, store);
    record.Save();
}

bool GuideMgr::IsGuideFinish(int guideID) { return DataRecord::S().GetBool(GetGuideKey(guideID), false); }

int GuideMgr::GetGuideLastStep(int guideID) {
    const int saved = DataRecord::S().GetInt(GetLastKeyStepKey(guideID), 0);
    if (saved > 0) return saved;
    RecordPtr<TDGuideStep> first = TDGuideStepTable::GetGuideFirstStep(guideID);
    // One below the first step, so none counts as finished: 10 when the first step is 11. A guide
    // without steps gives -1.
    return first ? first->id() - 1 : -1;
}

// Both prefixes are part of the stored data; changing one would lose players' saved progress.
std::string GuideMgr::GetGuideKey(int guideID) { return "guide_" + std::to_string(guideID); }
std::string GuideMgr::GetLastKeyStepKey(int guideID) { return "guidekey_" + std::to_string(guideID); }

void GuideMgr::Remove(const Guide& guide) {
    std::erase_if(m_TrackingGuideList,
                  [&guide](const std::shared_ptr<Guide>& tracked) { return tracked.get() == &guide; });
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    IDataRecord& record = DataRecord::S();
    record.SetBool(GetGuideKey(guideID), true);
    record.Save();
}

} // namespace QX

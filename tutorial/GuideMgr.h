#pragma once
// The tutorial's memory: which guides are tracked, which wait for the guide they require,
// and the saved progress in the key-value record ("guide_<id>" once a guide has finished,
// "guidekey_<id>" the last key-frame step reached). Creating it registers the built-in
// triggers, commands and runtime parameters.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "tables/TDStartTables.h"
#include "tutorial/GuideFactories.h"

namespace QX {

class Guide;
class GuideMgr;

template <>
struct TMonoSingletonAttribute<GuideMgr> {
    static constexpr std::string_view AbsolutePath = "[Game]/GuideMgr";
};

class GuideMgr : public TMonoSingleton<GuideMgr> {
public:
    void OnSingletonInit() override;

    template <typename T>
    void RegisterGuideCommand() {
        GuideCommandFactory::S().Register<T>();
    }
    template <typename T>
    void RegisterGuideTrigger() {
        GuideTriggerFactory::S().Register<T>();
    }
    template <typename T>
    void RegisterRuntimeParam() {
        RuntimeParamFactory::S().Register<T>();
    }

    // Sorts the rows of the guide table into tracked guides and parked rows and starts
    // tracking.
    void StartGuideTrack();
    // Saves the key-frame progress after a step of a guide has finished.
    void FinishStep(int guideID, int stepID);
    // Drops a finished guide, saves it and starts the guides that waited for it.
    void FinishGuide(Guide& guide);

    static bool IsGuideFinish(int guideID);
    // The step id below which the guide's steps count as done; -1 for a guide without steps.
    static int GetGuideLastStep(int guideID);
    static std::string GetGuideKey(int guideID);
    static std::string GetLastKeyStepKey(int guideID);

    const std::vector<std::shared_ptr<Guide>>& trackingGuides() const { return m_TrackingGuideList; }
    const std::vector<RecordPtr<TDGuide>>& parkedGuides() const { return m_UnTrackingGuide; }

private:
    void ReCheckUnTrackGuide();
    // Lists and starts a guide; one that cannot start is saved as finished and dropped (false).
    bool TrackGuide(int guideID);
    void Remove(const Guide& guide);
    static void SaveFinishGuideID(int guideID);

    std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
    std::vector<RecordPtr<TDGuide>> m_UnTrackingGuide;
};

} // namespace QX

#pragma once
// The game's facade for leaving the engine for the Android side: test mode, the package id,
// rating, sharing, store pages, games services, the exit and more-games interstitials and
// the privacy page. In the desktop editor and in test mode the platform calls do nothing.
#include <string>

#include "framework/Run.h"
#include "platform/GameQv.h"

class GameManager {
public:
    static inline bool bTestMode = false;
    static inline bool bOrbitRank = true;

    // The engine runs as the desktop editor (a development setting of the phone stand-in).
    static bool IsEditor();
    static bool IsEditorOrTestMode() { return bTestMode || IsEditor(); }

    static void SetTestMode(bool bTest) { bTestMode = bTest; }
    static void SetbOrbitRank(bool bur) { bOrbitRank = bur; }
    static void SetGameState(GameStateQv gs) { GameQv::gameState = gs; }
    static void SetPackage(const std::string& pn) { GameQv::packageName = pn; }

    static void RateGame();
    static void ShareOther();
    static void OpenDownload(const std::string& pName);
    static void ShowLeaderboardsRequested();
    static void ShowAchievementsRequested();
    static void submitScore(const std::string& lbItem, int score);
    static void unlockAchievement(const std::string& amItem);
    static void ExitGame(QX::Run<> action);
    static void MoreGame(QX::Run<> action);
    static void OpenPrivateURL();

private:
    // Outside the editor and test mode, clears the ad-on-resume flag and calls through.
    template <class Call>
    static void LeaveFor(Call call);
    static void InterstitialBeforeLeaving(QX::Run<> action, GameStateQv state, const char* name);
};

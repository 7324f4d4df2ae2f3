#pragma once
// The calls that leave the game for the Android side: store pages (through the store app
// when it is installed, else the URL opener), the share sheet and the games services. No
// guard of its own; an exception of the Android side reaches the caller, except in the
// store app check.
#include <string>
#include <string_view>

class O3dCall {
public:
    static void RateGame();
    static void OpenDownload(const std::string& pName);
    static void ShareOther();
    static void ShowMoreGames();
    static void submitScore(const std::string& lbItem, int score);
    static void ShowLeaderboardsRequested();
    static void unlockAchievement(const std::string& amItem);
    static void ShowAchievementsRequested();

    // The store's address forms, "{0}" standing for the percent-encoded package id or
    // developer name ("Resources/Config/StoreConfig").
    struct StoreLinks {
        std::string appDetails;
        std::string developerSearch;
        std::string appWebAddress;
    };
    static const StoreLinks& Links();
    static std::string Fill(const std::string& form, std::string_view value);
    // A package id as Android forms them ("com.example.app").
    static bool IsPackageName(std::string_view name);

    static constexpr const char* kStorePackage = "com.android.vending";

private:
    static void OpenGooglePlay(const std::string& pName);
    static void OpenStoreUri(const std::string& uri);
    static bool ChecakPacakge(const std::string& pName);
};

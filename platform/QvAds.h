#pragma once
// Shows the cross-promotion list over the game with the immediate-mode GUI: a row of app icons
// placed by the bridge's screen state and, outside play, full-screen house ads that come back
// at an interval a limited number of times. A touch opens the app's store page or web page.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "platform/AdsWL.h"

class QvAds : public engine::MonoBehaviour {
public:
    static inline QvAds* qvAds = nullptr;
    // Pixels per list unit, both from the screen's width.
    static inline float xScale = 1;
    static inline float yScale = 1;

    // Painted by the game when the scene sets none.
    std::shared_ptr<engine::Texture2D> gameImg;
    std::shared_ptr<engine::Texture2D> gameClose;
    std::shared_ptr<engine::Texture2D> gameImgTmp;
    std::shared_ptr<engine::Texture2D> gameCloseTmp;
    float startx = 20;
    float starty = 10;
    float space = 10;
    bool bSwitchPage = true;
    float preShowTime = 0;
    bool bShowFullAds = false;

    // Fetches every entry's image into its file.
    void DownloadImg();
    void DownloadImg(const GameWL& entry);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    void ShowAdsBtn(const GameWL& entry);
    void ShowAdsFullads(GameWL& entry);
    void OpenApp(const GameWL& entry);
};

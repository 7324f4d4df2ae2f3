#pragma once
// The cross-promotion list: the apps to show, where the icon row goes in each screen state,
// and the list's version.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

// One promoted app.
struct GameWL {
    int adtype = 0; // 0 an icon in the row, 1 a full-screen house ad
    std::string name;
    std::string package; // a store package id, or a web address
    std::string img;
    std::string filename;
    bool bMenuShow = true;
    bool bStoreShow = false;
    bool bPlayShow = true;
    bool bExitShow = false;
    int showinterval = 180;
    int showcount = 2;
    int hasShowCount = 0;
    std::shared_ptr<engine::Texture2D> texture;
};

class GameWLManager {
public:
    int id = -1;
    std::vector<std::shared_ptr<GameWL>> gameWLS;
    // Positions in units of a screen 800 wide, from the top left.
    engine::Vector2 menuShowPos{25, 25};
    engine::Vector2 storeShowPos{0, 410};
    engine::Vector2 playShowPos{0, 410};
    engine::Vector2 exitShowPos{0, 410};

    // Replaces every entry of the same package, then appends.
    void addGameWL(std::shared_ptr<GameWL> entry);
    // Loads each entry's image file scaled by the given factors; an entry whose file cannot
    // be read or decoded keeps no texture.
    void loadTextures(float xScale, float yScale);
};

#pragma once
// The bridge's shared state: the app's package id handed to the Android side, and the
// screen state the cross-promotion display places itself by.
#include <string>

enum class GameStateQv : int { NONE = 0, MENU = 1, EXIT = 2, PAUSE = 3, GAMEPLAY = 4, GAMEOVER = 5, MORE = 6 };

class GameQv {
public:
    static inline std::string packageName = "test";
    static inline GameStateQv gameState = GameStateQv::MENU;
};

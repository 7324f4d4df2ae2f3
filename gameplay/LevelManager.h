#pragma once
// The play-scene singleton of the level flow. What stands here is the start of play: the
// level's kind, aim and gift score, the road's dressing and the first item row; the win,
// failure and next-level timelines build on it.
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "gameplay/ItemType.h"
#include "gameplay/ProgressHandlers.h"

namespace QX {

class LevelManager : public TMonoSingleton<LevelManager> {
public:
    // The first level's set-up at the start of play.
    void InitMgr();
    // The aim of the level in play.
    void InitTime();
    // The level's item kind from its type text; another text keeps the kind.
    void GetType();
    // The chop count has reached the aim.
    bool IsPass();
    // Counts `num` (0: one) for every shown task that collects `type`.
    void CheckTaskCount(const std::string& type, int num);
    // The level handler of a level; past the table's end, the level as many rounds of eight
    // back as it takes to reach an authored one, so the game goes on in the same pattern.
    static std::shared_ptr<LevelHandler> HandlerOf(int level);

    int m_Level = 1;
    int m_AimScore = 0;
    int m_GiftScore = 0;
    int m_KnifeCount = 0;
    ItemType m_CurItemType = ItemType::FRUIT;
    std::shared_ptr<LevelHandler> handler;
};

} // namespace QX

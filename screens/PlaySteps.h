#pragma once
// Steps of the play that several screens take on their way out.
namespace QX {

// Hides the child of the level-complete display that shows the won level's effect.
void HideCompleteEffect();
// The lottery at six stars, otherwise the next level's set-up.
void NextLevelOrLottery(bool lottery);

} // namespace QX

#pragma once
// A daily sign-in streak kept in the preference store: which day of the cycle may be
// claimed today, which was claimed last, and whether today's claim is taken. The week
// streak (days 0 to 6) reloads whenever the date changes and announces it on the bus.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ObjectArray.h"
#include "framework/TSingleton.h"
#include "framework/WallClock.h"

namespace QX {

class SignSystem : public TSingleton<SignSystem> {
public:
    class SignState {
    public:
        // Builds the two preference keys from the name, then loads.
        SignState(std::string name, int maxIndex);

        void Check() { Load(); }
        // False when nothing may be claimed; otherwise stores today's claim.
        bool Sign();
        // Makes index 0 claimable and stores that.
        void Reset();
        // Nothing may be claimed before tomorrow.
        void Reset2NextSignDay();

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        int lastSignIndex() const { return m_LastSignIndex; }
        int signAbleIndex() const { return m_SignAbleIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }

    private:
        void Load();
        void Save();

        std::string m_Name;
        std::string m_LastSignDayIndexKey;
        std::string m_LastSignDayKey;
        int m_LastSignIndex = -1;
        int m_MaxSignIndex;
        int m_SignAbleIndex = -1;
    };

    // Follows the date changes of the timer service.
    void InitSignSystem();
    void OnPassDayEvent(std::int32_t key, const ObjectArray& args);
    // The week streak, made (and so loaded) on first use.
    SignState& weekSignState();

    // The calendar the streaks read; the system clock unless set (tests set their own).
    static void UseWallClock(const WallClock& clock) { s_WallClock = &clock; }

private:
    static inline const WallClock* s_WallClock = &WallClock::System();
    std::unique_ptr<SignState> m_WeekSignState;
};

} // namespace QX

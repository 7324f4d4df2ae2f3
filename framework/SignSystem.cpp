/*
 * Tracks a daily claim streak through two stored preferences, an index and the date it was
 * written. Loading compares that date with today's to decide which index is claimable, and
 * claiming writes both back. The week streak is created on demand and reloaded on a date event,
 * after which a state-change event goes out.
 */
#include "framework/SignSystem.h"

#include "engine/platform/Preferences.h"
#include "framework/DateTime.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Format.h"

namespace QX {
namespace {

DateTime Today(const WallClock& clock) { return DateTime(clock.LocalTicks()).Date(); }

} // namespace

SignSystem::SignState::SignState(std::string name, int maxIndex)
    : m_Name(std::move(name)),
      m_LastSignDayIndexKey(Format("signindex_key_{0}_1298", {FormatArg(m_Name)})),
      m_LastSignDayKey(Format("sign_key_{0}_1298", {FormatArg(m_Name)})),
      m_MaxSignIndex(maxIndex) {
    Load();
}

bool SignSystem::SignState::Sign() {
    if (!isSignAble()) return false;
    // Save writes m_SignAbleIndex, so it must run before that becomes -1.
    Save();
    m_LastSignIndex = m_SignAbleIndex;
    m_SignAbleIndex = -1;
    return true;
}

void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    Save();
}

void SignSystem::SignState::Reset2NextSignDay() {
    // Only the date is rewritten: Load then sees zero days and blocks claiming, while the stored
    // index stays for tomorrow's increment.
    engine::Preferences::SetString(m_LastSignDayKey, Today(*s_WallClock).ToShortDateText());
    Load();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = engine::Preferences::GetInt(m_LastSignDayIndexKey, -1);
    const std::string text = engine::Preferences::GetString(m_LastSignDayKey, "");
    // Missing or unparsable date text skips to the restart at index 0 below.
    if (auto date = text.empty() ? std::nullopt : DateTime::ParseShortDate(text)) {
        const std::int64_t days = (Today(*s_WallClock) - date->Date()).count() / DateTime::TicksPerDay;
        // Zero days means the date was stored today, a negative count that the clock went back.
        if (days <= 0) {
            m_SignAbleIndex = -1;
            return;
        }
        // With a maximum of 6, yesterday's index 3 makes 4 claimable; index 6 gives 7, which falls
        // through to 0, as does a gap of two days.
        if (days == 1) {
            m_SignAbleIndex = m_LastSignIndex + 1;
            if (m_SignAbleIndex <= m_MaxSignIndex) return;
        }
    }
    m_SignAbleIndex = 0;
    m_LastSignIndex = -1;
    Save();
}

void SignSystem::SignState::Save() {
    engine::Preferences::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    engine::Preferences::SetString(m_LastSignDayKey, Today(*s_WallClock).ToShortDateText());
}

void SignSystem::InitSignSystem() {
    EventSystem::S().Register(EngineEventID::OnDateUpdate, OnEvent(this, &SignSystem::OnPassDayEvent));
}

void SignSystem::OnPassDayEvent(std::int32_t, const ObjectArray&) {
    weekSignState().Check();
    EventSystem::S().Send(EngineEventID::OnSignStateChange);
}

SignSystem::SignState& SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState = std::make_unique<SignState>("week", 6);
    return *m_WeekSignState;
}

} // namespace QX

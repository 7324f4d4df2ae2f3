/*
 * Draws a flag for an id on first request and returns the stored value from then on.
 */
#include "platform/DataAnalyzeModule.h"

#include "engine/platform/Preferences.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace QX {

void DataAnalyzeModule::OnSingletonInit() { Log::i("[DataAnalyzeModlue] : init"); }

bool DataAnalyzeModule::GetDataSignByID(int id) {
    const std::string key = Format(DATA_RECORD_KEY_SIGN, id);
    const int stored = engine::Preferences::GetInt(key, -1);
    // Only 0 and 1 are ever stored, so -1 can stand for "not drawn yet".
    if (stored != -1) return stored == 1;
    // A draw of 499 stores 0 and a draw of 500 stores 1.
    engine::Preferences::SetInt(key, RandomHelper::Range(0, 1000) >= 500 ? 1 : 0);
    return engine::Preferences::GetInt(key, -1) == 1;
}

} // namespace QX

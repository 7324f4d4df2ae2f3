#pragma once
// A persistent random yes/no flag per id, for splitting players into two groups: each id
// draws once and keeps its answer in the preference store.
#include <string_view>

#include "framework/TSingleton.h"

namespace QX {

class DataAnalyzeModule : public TSingleton<DataAnalyzeModule> {
public:
    static constexpr std::string_view DATA_RECORD_KEY_SIGN = "data_sign_record_key_0906_{0}";

    void OnSingletonInit() override;
    void Init() {}
    bool GetDataSignByID(int id);
};

} // namespace QX

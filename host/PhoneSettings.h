#pragma once
// The development settings of the phone stand-in: how the ads SDK answers each ad unit and
// what the Android side answers. Read from "host_settings.json" in the data folder when it
// exists (it does not by default), for example:
//   {"ads": {"default": {"loadDelay": 2},
//            "units": {"8": {"fill": "nofill"}, "9": {"failFirst": 2}, "5": {"openDelay": -1}}},
//    "android": {"installed": ["com.android.vending"], "consent": {"location": "InEea"}}}
#include <filesystem>

#include "host/AdsSdk.h"
#include "host/AndroidSide.h"

namespace host {

struct PhoneSettings {
    // The game runs in the engine's desktop editor rather than on a phone.
    bool editor = false;
    AdsSettings ads;
    AndroidSettings android;

    // Defaults when the file is absent; what cannot be read is logged and left at its default.
    static PhoneSettings Read(const std::filesystem::path& file);

    static constexpr const char* kFileName = "host_settings.json";
};

} // namespace host

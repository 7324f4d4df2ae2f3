#pragma once
// The cipher of enciphered JSON files (the saved record). The key and IV texts are a setting:
// the defaults are the values every existing save file was written with, so changing them
// makes old files unreadable.
#include <string>
#include <string_view>

namespace QX {

class SaveTextCipher {
public:
    struct Setting {
        std::string keyText = "tabrunqemol";
        std::string ivText = "plorvimbaty";
    };

    static void SetSetting(Setting setting);
    static Setting CurrentSetting();

    // Base64 text of the AES-128-CBC cipher; throws engine::CryptoError on failure.
    static std::string Encipher(std::string_view plain);
    static std::string Decipher(std::string_view enciphered);
};

} // namespace QX

/*
 * Enciphers and deciphers text with one process-wide key and IV setting. A mutex guards the
 * setting, and each operation copies it first, so the key and IV belong together and the lock is
 * not held during the cipher work.
 */
#include "resources/SaveTextCipher.h"

#include <mutex>

#include "resources/EncryptUtil.h"

namespace QX {
namespace {

// Built on first use, so it is ready even for calls during static initialisation.
std::mutex& SettingLock() {
    static std::mutex lock;
    return lock;
}
SaveTextCipher::Setting& StoredSetting() {
    static SaveTextCipher::Setting setting;
    return setting;
}

} // namespace

void SaveTextCipher::SetSetting(Setting setting) {
    std::lock_guard<std::mutex> guard(SettingLock());
    StoredSetting() = std::move(setting);
}

SaveTextCipher::Setting SaveTextCipher::CurrentSetting() {
    std::lock_guard<std::mutex> guard(SettingLock());
    return StoredSetting();
}

std::string SaveTextCipher::Encipher(std::string_view plain) {
    Setting setting = CurrentSetting();
    return EncryptUtil::AesStr(plain, setting.keyText, setting.ivText);
}

std::string SaveTextCipher::Decipher(std::string_view enciphered) {
    Setting setting = CurrentSetting();
    return EncryptUtil::UnAesStr(enciphered, setting.keyText, setting.ivText);
}

} // namespace QX

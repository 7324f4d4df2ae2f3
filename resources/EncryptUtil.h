#pragma once
// Text-level hashing, ciphers and encodings over the codec module. Texts are UTF-8; hex output
// is upper case. Only the AES text pair, FormatByte and Base64 serve the game; DES, AES-ECB,
// MD5 and SHA-1 exist for old data formats and protect nothing. Cipher failures throw
// engine::CryptoError unless the operation says otherwise.
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/codec/Crypto.h"

namespace QX {

// The text encodings the key derivation can give its bytes in.
enum class TextEncoding { UTF8, Unicode /* UTF-16, low byte first */ };

class EncryptUtil {
public:
    // AES-128-CBC, PKCS#7, key and IV derived from the texts by FormatByte; Base64 out.
    static std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    static std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    // Base64 of the UTF-8 bytes, its first 16 characters upper-cased (ASCII), as bytes in the
    // given encoding (16 bytes in UTF-8, 32 in UTF-16).
    static engine::Bytes FormatByte(std::string_view strVal, TextEncoding encoding = TextEncoding::UTF8);

    // AES-256-CBC; the key text space-padded to 32 bytes, the IV text to 16. None on failure.
    static std::optional<engine::Bytes> AesByte(engine::ByteView data, std::string_view keyVal, std::string_view ivVal);
    static std::optional<engine::Bytes> UnAesByte(engine::ByteView data, std::string_view keyVal,
                                                  std::string_view ivVal);

    // AES-128-ECB with the first 16 key bytes (zero-filled); hex text out and in.
    static std::string AesStr_EPHU(std::string_view text, std::string_view key);
    static std::string UnAesStr_EPHU(std::string_view hex, std::string_view key);

    // DES-CBC with the first 8 characters of each text; bytes as "0A-FF-..". None, with an
    // error line, on failure.
    static std::optional<std::string> Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    static std::optional<std::string> UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

    static std::string Md532(std::string_view value);
    static std::string Md532(std::string_view value, std::string_view salt);
    static std::string Sha1(std::string_view value);
    static std::string Sha256(std::string_view value);
    static std::string Sha512(std::string_view value);
    static std::string HashAlgorithmBase(engine::DigestKind algorithm, std::string_view source);
    static std::string HmacSha1(std::string_view value, std::string_view keyVal);
    static std::string HmacSha256(std::string_view value, std::string_view keyVal);
    static std::string HmacSha384(std::string_view value, std::string_view keyVal);
    static std::string HmacSha512(std::string_view value, std::string_view keyVal);
    static std::string HmacMd5(std::string_view value, std::string_view keyVal);
    static std::string HmacRipeMd160(std::string_view value, std::string_view keyVal);

    static std::string Base64(std::string_view value);
    // None when the text is not Base64.
    static std::optional<std::string> UnBase64(std::string_view value);
    // The pair above in the platform's default text encoding, which is UTF-8 here too.
    static std::string Base64Encrypt(std::string_view value) { return Base64(value); }
    static std::optional<std::string> Base64Decrypt(std::string_view value) { return UnBase64(value); }

    static std::string ToHexString(engine::ByteView bytes);
    // Spaces are ignored; none for text that is not pairs of hex digits.
    static std::optional<engine::Bytes> StrToHexByte(std::string_view hex);
    static std::optional<engine::Bytes> Str2Bytes(std::string_view hex) { return StrToHexByte(hex); }
    // Each byte written with the format ("{0:X2}": two upper-case hex digits), joined; a bad
    // format throws FormatError.
    static std::string Bytes2Str(engine::ByteView bytes, std::string_view format);
};

} // namespace QX

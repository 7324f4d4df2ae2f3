/*
 * Turns texts into ciphertext, digests, HMACs and printable encodings by preparing the key, IV and
 * input bytes here and leaving the arithmetic to the engine codec. Each cipher operation has an
 * inverse that must prepare key and IV by exactly the same steps, since a difference in fitting or
 * derivation gives the decryption another key. The hash and HMAC entry points each pass through
 * one shared helper that fixes the hex form. Failures leave in two ways: the text AES pairs let
 * engine::CryptoError out, while the byte AES pair and the DES pair catch it and return an empty
 * optional. No state is kept between calls.
 */
#include "resources/EncryptUtil.h"

#include "framework/Format.h"
#include "framework/Log.h"

namespace QX {
namespace {

using engine::Bytes;
using engine::CipherKind;
using engine::DigestKind;

// The text's UTF-8 bytes padded with `fill` (or cut) to `size`.
Bytes Fitted(std::string_view text, std::size_t size, std::uint8_t fill) {
    // The cut counts bytes, not characters, so a multi-byte character lying across the limit is
    // split. With size 32 and a space as fill, a 5-byte key gains 27 spaces.
    Bytes bytes = engine::ToBytes(text.substr(0, std::min(text.size(), size)));
    bytes.resize(size, fill);
    return bytes;
}

// Callers pass the value first, but engine::Hmac takes the key first. Both are string views, so
// swapping them would still compile and silently change each HMAC.
std::string HmacHex(DigestKind kind, std::string_view value, std::string_view keyVal) {
    return engine::HexEncode(engine::Hmac(kind, engine::AsBytes(keyVal), engine::AsBytes(value)));
}

} // namespace

// The length of the result depends on the input: Base64 gives 4 characters for each started group
// of 3 bytes, so 10 bytes or more fill all 16 characters while 9 bytes give only 12. "abc" encodes
// to "YWJj" and comes out as the four bytes of "YWJJ".
Bytes EncryptUtil::FormatByte(std::string_view strVal, TextEncoding encoding) {
    std::string text = engine::Base64Encode(engine::AsBytes(strVal)).substr(0, 16);
    // Only a to z change; digits, '+', '/' and '=' stay. The explicit range keeps the derived key
    // independent of the process locale.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (encoding == TextEncoding::UTF8) return engine::ToBytes(text);
    // Base64 text is ASCII: each character is one UTF-16 unit.
    Bytes bytes;
    // The low byte goes first and the high byte is zero, so 'A' becomes 41 00 in hex and 16
    // characters become 32 bytes.
    for (char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

std::string EncryptUtil::AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return engine::Base64Encode(
        engine::Encrypt(CipherKind::Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), engine::AsBytes(value)));
}

std::string EncryptUtil::UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    auto cipher = engine::Base64Decode(value);
    // Text that does not decode is reported with the same exception type as a failed decryption,
    // so callers need a single handler.
    if (!cipher) throw engine::CryptoError("enciphered text is not Base64");
    return engine::ToText(engine::Decrypt(CipherKind::Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), *cipher));
}

std::optional<Bytes> EncryptUtil::AesByte(engine::ByteView data, std::string_view keyVal, std::string_view ivVal) {
    // Only CryptoError becomes an empty result; an exception of another type, such as a failed
    // allocation, still reaches the caller.
    try {
        return engine::Encrypt(CipherKind::Aes256Cbc, Fitted(keyVal, 32, ' '), Fitted(ivVal, 16, ' '), data);
    } catch (const engine::CryptoError&) {
        return std::nullopt;
    }
}

std::optional<Bytes> EncryptUtil::UnAesByte(engine::ByteView data, std::string_view keyVal, std::string_view ivVal) {
    try {
        return engine::Decrypt(CipherKind::Aes256Cbc, Fitted(keyVal, 32, ' '), Fitted(ivVal, 16, ' '), data);
    } catch (const engine::CryptoError&) {
        return std::nullopt;
    }
}

std::string EncryptUtil::AesStr_EPHU(std::string_view text, std::string_view key) {
    // The empty braces stand for the IV, which ECB mode does not use. The zero fill differs from
    // the space fill of AesByte, so the two fittings are not interchangeable.
    return engine::HexEncode(engine::Encrypt(CipherKind::Aes128Ecb, Fitted(key, 16, 0), {}, engine::AsBytes(text)));
}

std::string EncryptUtil::UnAesStr_EPHU(std::string_view hex, std::string_view key) {
    auto cipher = engine::HexDecode(hex);
    if (!cipher) throw engine::CryptoError("enciphered text is not hexadecimal");
    return engine::ToText(engine::Decrypt(CipherKind::Aes128Ecb, Fitted(key, 16, 0), {}, *cipher));
}

std::optional<std::string> EncryptUtil::Des(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        // Thrown inside the try block so that a short key or IV takes the same path as a cipher
        // failure: one log line and an empty result. Lengths are in bytes, and whatever follows
        // the eighth is ignored.
        if (keyVal.size() < 8 || ivVal.size() < 8) throw engine::CryptoError("DES key and IV need 8 characters");
        Bytes cipher = engine::Encrypt(CipherKind::DesCbc, engine::ToBytes(keyVal.substr(0, 8)),
                                       engine::ToBytes(ivVal.substr(0, 8)), engine::AsBytes(value));
        std::string hex = engine::HexEncode(cipher), dashed;
        // Steps through the hex two digits at a time, with a dash before every pair but the first:
        // "0AFF" becomes "0A" at i = 0, then "0A-FF" at i = 2.
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            if (i) dashed += '-';
            dashed += hex.substr(i, 2);
        }
        return dashed;
    } catch (const engine::CryptoError& error) {
        Log::e("Des failed: {0}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> EncryptUtil::UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        if (keyVal.size() < 8 || ivVal.size() < 8) throw engine::CryptoError("DES key and IV need 8 characters");
        std::string hex;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // In "0A-FF" the dash sits at index 2, and further dashes would follow at 5, 8 and so
            // on. The comparison works both ways: a dash anywhere else and another character in a
            // dash's place are both refused.
            bool separator = i % 3 == 2;
            if (separator != (value[i] == '-')) throw engine::CryptoError("not DES text");
            if (!separator) hex += value[i];
        }
        // The loop checks only where the dashes are. Digits that are not hexadecimal, or an odd
        // number of them as in "0A-F", are caught here.
        auto cipher = engine::HexDecode(hex);
        if (!cipher) throw engine::CryptoError("not DES text");
        return engine::ToText(engine::Decrypt(CipherKind::DesCbc, engine::ToBytes(keyVal.substr(0, 8)),
                                              engine::ToBytes(ivVal.substr(0, 8)), *cipher));
    } catch (const engine::CryptoError& error) {
        Log::e("UnDes failed: {0}", error.what());
        return std::nullopt;
    }
}

// The digest sets the text length at two hex digits a byte: 32 for MD5, 40 for SHA-1, 64 for
// SHA-256 and 128 for SHA-512.
std::string EncryptUtil::HashAlgorithmBase(DigestKind algorithm, std::string_view source) {
    return engine::HexEncode(engine::Digest(algorithm, engine::AsBytes(source)));
}

std::string EncryptUtil::Md532(std::string_view value) { return HashAlgorithmBase(DigestKind::Md5, value); }
std::string EncryptUtil::Md532(std::string_view value, std::string_view salt) {
    // The brackets are part of the hashed text, so an empty salt still gives a different digest
    // from the overload without one. They are hashed as the bytes the compiler stores for them, so
    // the encoding of this source affects the result.
    return Md532(std::string(value) + "『" + std::string(salt) + "』");
}
std::string EncryptUtil::Sha1(std::string_view value) { return HashAlgorithmBase(DigestKind::Sha1, value); }
std::string EncryptUtil::Sha256(std::string_view value) { return HashAlgorithmBase(DigestKind::Sha256, value); }
std::string EncryptUtil::Sha512(std::string_view value) { return HashAlgorithmBase(DigestKind::Sha512, value); }

std::string EncryptUtil::HmacSha1(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Sha1, value, keyVal);
}
std::string EncryptUtil::HmacSha256(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Sha256, value, keyVal);
}
std::string EncryptUtil::HmacSha384(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Sha384, value, keyVal);
}
std::string EncryptUtil::HmacSha512(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Sha512, value, keyVal);
}
std::string EncryptUtil::HmacMd5(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Md5, value, keyVal);
}
std::string EncryptUtil::HmacRipeMd160(std::string_view value, std::string_view keyVal) {
    return HmacHex(DigestKind::Ripemd160, value, keyVal);
}

std::string EncryptUtil::Base64(std::string_view value) { return engine::Base64Encode(engine::AsBytes(value)); }

std::optional<std::string> EncryptUtil::UnBase64(std::string_view value) {
    auto bytes = engine::Base64Decode(value);
    // Bad input gives an empty optional here, whereas UnAesStr throws for it. Empty text in the
    // result therefore means the input decoded to nothing, not that it failed.
    if (!bytes) return std::nullopt;
    return engine::ToText(*bytes);
}

std::string EncryptUtil::ToHexString(engine::ByteView bytes) { return engine::HexEncode(bytes); }

std::optional<Bytes> EncryptUtil::StrToHexByte(std::string_view hex) { return engine::HexDecode(hex); }

std::string EncryptUtil::Bytes2Str(engine::ByteView bytes, std::string_view format) {
    std::string text;
    // The cast to int makes the byte format as a number rather than a character: 0A and FF with
    // "{0:X2}" give "0AFF". For no bytes the format is never looked at, so a bad one goes
    // unnoticed.
    for (std::uint8_t byte : bytes) text += Format(format, {static_cast<int>(byte)});
    return text;
}

} // namespace QX

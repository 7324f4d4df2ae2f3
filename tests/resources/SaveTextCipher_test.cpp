/*
 * Pins the results of the text ciphers, hashes and hex or Base64 helpers to fixed values, so a
 * changed algorithm, key or output format shows up here. SaveTextCipher turns text into Base64
 * over whole 16-byte blocks, using a key and IV from a setting that its static calls share, so a
 * test that changes the setting has to put it back. Bad input is reported in two ways:
 * SaveTextCipher throws CryptoError, while the EncryptUtil calls tested with bad input return an
 * empty result.
 */
#include "resources/SaveTextCipher.h"

#include <gtest/gtest.h>

#include "resources/EncryptUtil.h"
#include "resources/TypeNameHash.h"

namespace QX {
namespace {

TEST(SaveTextCipher, KeyAndIvDerivation) {
    EXPECT_EQ(engine::HexEncode(EncryptUtil::FormatByte("tabrunqemol")), "44474649434E5655435756544232573D");
    EXPECT_EQ(engine::HexEncode(EncryptUtil::FormatByte("plorvimbaty")), "43475856434E5A5042574A4844484B3D");
}

TEST(SaveTextCipher, TheDerivedBytesFollowTheGivenEncoding) {
    const engine::Bytes utf8 = EncryptUtil::FormatByte("tabrunqemol", TextEncoding::UTF8);
    const engine::Bytes utf16 = EncryptUtil::FormatByte("tabrunqemol", TextEncoding::Unicode);
    // Stops the test on a wrong size, because the loop indexes up to 2 * 15 + 1 = 31. The 16
    // derived characters become little-endian pairs: the ASCII byte first, then zero.
    ASSERT_EQ(utf16.size(), 32u);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        EXPECT_EQ(utf16[2 * i], utf8[i]);
        EXPECT_EQ(utf16[2 * i + 1], 0);
    }
}

TEST(SaveTextCipher, KnownAnswers) {
    EXPECT_EQ(SaveTextCipher::Encipher(""), "uvL7ZRlSZ5G+JL3ETjnIRA==");
    EXPECT_EQ(SaveTextCipher::Encipher("{}"), "8GU4kFdrgmGlBQ8CJOR5ZQ==");
    EXPECT_EQ(SaveTextCipher::Decipher("8GU4kFdrgmGlBQ8CJOR5ZQ=="), "{}");
}

TEST(SaveTextCipher, RoundTripsAnyTextInWholeBlocks) {
    // Lengths 15 and 16 lie on either side of a block boundary, and 1000 = 62 * 16 + 8 ends in a
    // partial block. The Japanese text checks that multi-byte UTF-8 survives.
    for (std::string text : {std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
                             std::string("{\"名前\":\"チョップ\",\"n\":1}"), std::string(1000, 'z')}) {
        std::string enciphered = SaveTextCipher::Encipher(text);
        EXPECT_EQ(enciphered.size() % 4, 0u);
        EXPECT_EQ(engine::Base64Decode(enciphered)->size() % 16, 0u);
        EXPECT_EQ(SaveTextCipher::Decipher(enciphered), text);
    }
}

TEST(SaveTextCipher, NotCipherTextThrows) {
    EXPECT_THROW(SaveTextCipher::Decipher("{\"m_Level\":1}"), engine::CryptoError);
    // This input is valid Base64 of exactly 16 bytes, so it gets past the decoding that stops the
    // JSON above and must be refused by a later step.
    EXPECT_THROW(SaveTextCipher::Decipher(engine::Base64Encode(engine::AsBytes("0123456789abcdef"))),
                 engine::CryptoError);
}

TEST(SaveTextCipher, TheKeyIsASetting) {
    SaveTextCipher::SetSetting({"anotherkey1", "anotheriv11"});
    std::string enciphered = SaveTextCipher::Encipher("{}");
    EXPECT_NE(enciphered, "8GU4kFdrgmGlBQ8CJOR5ZQ==");
    EXPECT_EQ(SaveTextCipher::Decipher(enciphered), "{}");
    // An empty setting brings the default key back. The EXPECT checks above do not leave the test
    // on a mismatch, so this line still runs and the known answers hold for other tests in the
    // process.
    SaveTextCipher::SetSetting({});
    EXPECT_EQ(SaveTextCipher::Encipher("{}"), "8GU4kFdrgmGlBQ8CJOR5ZQ==");
}

TEST(TypeNameHash, KnownValues) {
    struct Case {
        const char* text;
        const char* hash;
    };
    // The hash is h = h * 31 + unit over UTF-16 units, in wrapping signed 32-bit arithmetic, hence
    // the negative values. The emoji is the pair 55357, 56832, and 55357 * 31 + 56832 = 1772899.
    for (const Case& c : {Case{"", "0"}, Case{"abc", "96354"}, Case{"QX.PlayerInfo", "-782828170"}, Case{"é", "233"},
                          Case{"https://x/图", "-121025032"}, Case{"😀", "1772899"}})
        EXPECT_EQ(TypeNameHash(c.text), c.hash) << c.text;
}

TEST(EncryptUtil, HexHashesAndWeakCiphers) {
    EXPECT_EQ(EncryptUtil::ToHexString(engine::Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(EncryptUtil::Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(EncryptUtil::Md532("a", "b"), EncryptUtil::Md532("a『b』"));
    EXPECT_EQ(EncryptUtil::HmacSha384("what do ya want for nothing?", "Jefe").substr(0, 8), "AF45D2E3");
    EXPECT_EQ(*EncryptUtil::UnBase64(EncryptUtil::Base64("ünï")), "ünï");
    EXPECT_FALSE(EncryptUtil::UnBase64("???"));
    EXPECT_EQ(EncryptUtil::Base64Encrypt("ünï"), EncryptUtil::Base64("ünï"));
    EXPECT_EQ(*EncryptUtil::Base64Decrypt(EncryptUtil::Base64Encrypt("ünï")), "ünï");
    EXPECT_EQ(*EncryptUtil::Str2Bytes("0a ff"), (engine::Bytes{0x0A, 0xFF}));
    EXPECT_FALSE(EncryptUtil::Str2Bytes("0g"));
    EXPECT_EQ(EncryptUtil::Bytes2Str(engine::Bytes{0x0A, 0xFF}, "{0:X2}"), "0AFF");
    // The format is applied per byte, so the separator also follows the last one.
    EXPECT_EQ(EncryptUtil::Bytes2Str(engine::Bytes{7, 42}, "{0}-"), "7-42-");

    std::string des = *EncryptUtil::Des("hello DES", "12345678", "abcdefgh");
    EXPECT_EQ(des, "31-A6-C3-28-99-7D-66-0F-A3-A3-8A-94-5F-59-F8-18");
    EXPECT_EQ(EncryptUtil::UnDes(des, "12345678", "abcdefgh"), "hello DES");
    EXPECT_FALSE(EncryptUtil::UnDes("31A6", "12345678", "abcdefgh"));
    EXPECT_FALSE(EncryptUtil::Des("x", "short", "abcdefgh"));

    EXPECT_EQ(EncryptUtil::AesStr_EPHU("ECB text", "key"), "E9D5C06DFD0E9061E8BDC43D039939A4");
    EXPECT_EQ(EncryptUtil::UnAesStr_EPHU("E9D5C06DFD0E9061E8BDC43D039939A4", "key"), "ECB text");

    auto cipher = EncryptUtil::AesByte(engine::AsBytes("hello AES-256"), "k", "i");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(engine::HexEncode(*cipher), "29082A3BC99B470D290DC2B00C574B0C");
    EXPECT_EQ(engine::ToText(*EncryptUtil::UnAesByte(*cipher, "k", "i")), "hello AES-256");
    // A wrong key gives no value, not scrambled bytes.
    EXPECT_FALSE(EncryptUtil::UnAesByte(*cipher, "other", "i"));
}

} // namespace
} // namespace QX

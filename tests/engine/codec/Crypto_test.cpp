/*
 * Pins digests, HMACs and ciphers to known hex answers, so a change in any algorithm, mode or
 * padding shows up as a different string. Inputs go in as bytes, and results are turned into
 * upper-case hex to be compared with the tables. Ciphers are also run backwards, from the
 * ciphertext just made to the plain text. The text codecs are tested in both directions and on
 * malformed input, which they report by an empty result, while the cipher calls throw CryptoError.
 */
#include "engine/codec/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Hex(const Bytes& bytes) { return HexEncode(bytes); }
// Only for literals known to be well formed: value() throws when the text did not decode, so a
// mistyped constant stops the test instead of yielding a wrong key.
Bytes FromHex(std::string_view hex) { return HexDecode(hex).value(); }

TEST(Digest, KnownAnswersOfAbc) {
    struct Case {
        DigestKind kind;
        const char* hex;
    };
    const Case cases[] = {
        {DigestKind::Md5, "900150983CD24FB0D6963F7D28E17F72"},
        {DigestKind::Sha1, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {DigestKind::Sha256, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {DigestKind::Sha384,
         "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7"},
        {DigestKind::Sha512,
         "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE"
         "80E2A9AC94FA54CA49F"},
        {DigestKind::Ripemd160, "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
    };
    // The kind is streamed as a number because the loop shares one line, and a failure would not
    // otherwise tell which algorithm broke.
    for (const auto& c : cases) EXPECT_EQ(Hex(Digest(c.kind, AsBytes("abc"))), c.hex) << static_cast<int>(c.kind);
}

TEST(Hmac, KnownAnswersOfTheJefeCase) {
    struct Case {
        DigestKind kind;
        const char* hex;
    };
    const Case cases[] = {
        {DigestKind::Md5, "750C783E6AB0B503EAA86E310A5DB738"},
        {DigestKind::Sha1, "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
        {DigestKind::Sha256, "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
        {DigestKind::Sha384,
         "AF45D2E376484031617F78D2B58A6B1B9C7EF464F5A01B47E42EC3736322445E8E2240CA5E69E2C78B3239ECFAB21649"},
        {DigestKind::Ripemd160, "DDA6C0213A485A9E24F4742064A7F033B43C4069"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Hmac(c.kind, AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))), c.hex)
            << static_cast<int>(c.kind);
}

TEST(Cipher, KnownAnswersAndRoundTrips) {
    struct Case {
        CipherKind kind;
        Bytes key, iv;
        const char* plain;
        const char* cipherHex;
    };
    // The plain texts are no whole number of blocks, so padding is part of each answer: "hello
    // DES" has 9 bytes and fills two 8-byte blocks, giving 32 hex digits. ECB has no chaining,
    // hence its empty iv.
    const Case cases[] = {
        {CipherKind::Aes128Cbc, FromHex("44474649434E5655435756544232573D"),
         FromHex("43475856434E5A5042574A4844484B3D"), "{}", "F0653890576B8261A5050F0224E47965"},
        {CipherKind::Aes256Cbc, ToBytes("k                               "), ToBytes("i               "),
         "hello AES-256", "29082A3BC99B470D290DC2B00C574B0C"},
        {CipherKind::Aes128Ecb,
         FromHex("6B657900000000000000000000000000"),
         {},
         "ECB text",
         "E9D5C06DFD0E9061E8BDC43D039939A4"},
        {CipherKind::DesCbc, ToBytes("12345678"), ToBytes("abcdefgh"), "hello DES", "31A6C328997D660FA3A38A945F59F818"},
    };
    for (const auto& c : cases) {
        Bytes cipher = Encrypt(c.kind, c.key, c.iv, AsBytes(c.plain));
        EXPECT_EQ(Hex(cipher), c.cipherHex) << static_cast<int>(c.kind);
        EXPECT_EQ(ToText(Decrypt(c.kind, c.key, c.iv, cipher)), c.plain) << static_cast<int>(c.kind);
    }
}

TEST(Cipher, WrongSizesAndBadPaddingThrow) {
    Bytes key(16, 1), iv(16, 2);
    EXPECT_THROW(Encrypt(CipherKind::Aes128Cbc, Bytes(15, 1), iv, AsBytes("x")), CryptoError);
    EXPECT_THROW(Encrypt(CipherKind::Aes128Cbc, key, Bytes(8, 2), AsBytes("x")), CryptoError);
    Bytes cipher = Encrypt(CipherKind::Aes128Cbc, key, iv, AsBytes("some text"));
    // A wrong key is noticed only through the padding of the decrypted garbage. Some wrong keys
    // would leave valid padding by chance, so the key bytes here are fixed and not random.
    EXPECT_THROW(Decrypt(CipherKind::Aes128Cbc, Bytes(16, 9), iv, cipher), CryptoError);
    // Nine bytes of text became one 16-byte block; cutting it to 15 leaves no whole block to
    // decrypt.
    cipher.pop_back();
    EXPECT_THROW(Decrypt(CipherKind::Aes128Cbc, key, iv, cipher), CryptoError);
}

TEST(Base64, EncodesAndRefusesMalformedText) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The lengths cover each remainder by three: 1 byte over gives "==", 2 give "=", none gives no
    // padding. The last case has 11 bytes, three full groups and 2 over.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"tabrunqemol", "dGFicnVucWVtb2w="}}) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        EXPECT_EQ(ToText(Base64Decode(c.encoded).value()), c.plain);
    }
    // In order: too little padding, a digit after padding, a lone digit that carries only 6 bits,
    // a character outside the alphabet, and padding at the front.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Hex, TwoUpperDigitsPerByte) {
    EXPECT_EQ(HexEncode(Bytes{0x0A, 0xFF}), "0AFF");
    // Decoding is laxer than encoding: lower case and spaces are accepted, but an odd digit count
    // or a non-hex letter is not.
    EXPECT_EQ(HexDecode("0a ff").value(), (Bytes{0x0A, 0xFF}));
    EXPECT_FALSE(HexDecode("ABC"));
    EXPECT_FALSE(HexDecode("GG"));
}

} // namespace
} // namespace engine

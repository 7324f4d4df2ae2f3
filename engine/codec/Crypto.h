#pragma once
// Digests, HMAC and block ciphers on OpenSSL. Failures (a key or IV of the wrong size, bad
// padding on decryption, a missing algorithm) throw CryptoError.
//
// DES, AES-ECB, MD5 and SHA-1 are here for old file formats only; they are not fit for
// protecting anything.
#include <stdexcept>

#include "engine/codec/Bytes.h"

namespace engine {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class DigestKind { Md5, Sha1, Sha256, Sha384, Sha512, Ripemd160 };

Bytes Digest(DigestKind kind, ByteView data);
Bytes Hmac(DigestKind kind, ByteView key, ByteView data);

// Every cipher pads with PKCS#7. Key sizes: 16 (AES-128), 32 (AES-256), 8 (DES); the IV is one
// block (16, or 8 for DES) and is ignored by ECB.
enum class CipherKind { Aes128Cbc, Aes256Cbc, Aes128Ecb, DesCbc };

Bytes Encrypt(CipherKind kind, ByteView key, ByteView iv, ByteView plain);
Bytes Decrypt(CipherKind kind, ByteView key, ByteView iv, ByteView cipher);

} // namespace engine

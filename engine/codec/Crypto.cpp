/*
 * Runs digests, HMAC and ciphers through OpenSSL, fetching the algorithm by name for each call.
 * Algorithms come from the process's default library context, or from the private LegacyContext: a
 * digest turns to it only when the default has none, while a cipher marked legacy uses nothing
 * else. Encrypt and Decrypt share RunCipher and differ only in its direction flag. OpenSSL objects
 * are held by unique_ptr, so they are released when an error is thrown halfway.
 */
#include "engine/codec/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// DES and (on some builds) RIPEMD-160 live in OpenSSL's legacy provider. They are fetched from
// a library context of their own so that the process-wide defaults stay untouched.
class LegacyContext {
public:
    LegacyContext() : m_Context(OSSL_LIB_CTX_new()) {
        if (m_Context) {
            // OpenSSL stops loading the default provider by itself once another is loaded
            // explicitly, so both are loaded here.
            m_Default = OSSL_PROVIDER_load(m_Context, "default");
            m_Legacy = OSSL_PROVIDER_load(m_Context, "legacy");
        }
    }
    ~LegacyContext() {
        // The providers belong to the context and are unloaded before it is freed.
        if (m_Legacy) OSSL_PROVIDER_unload(m_Legacy);
        if (m_Default) OSSL_PROVIDER_unload(m_Default);
        if (m_Context) OSSL_LIB_CTX_free(m_Context);
    }
    // A copy would unload the providers and free the context a second time.
    LegacyContext(const LegacyContext&) = delete;
    LegacyContext& operator=(const LegacyContext&) = delete;

    // Null when either the context or its legacy provider could not be had, so callers need a
    // single test.
    OSSL_LIB_CTX* Get() const { return m_Legacy ? m_Context : nullptr; }

    static const LegacyContext& Instance() {
        // Created on first use, so a program that needs no legacy algorithm never loads the
        // provider. The language makes this initialisation run once even with several threads.
        static const LegacyContext context;
        return context;
    }

private:
    OSSL_LIB_CTX* m_Context;
    OSSL_PROVIDER* m_Default = nullptr;
    OSSL_PROVIDER* m_Legacy = nullptr;
};

struct MdFree {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using MdPtr = std::unique_ptr<EVP_MD, MdFree>;
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherFree>;

const char* DigestName(DigestKind kind) {
    switch (kind) {
    case DigestKind::Md5: return "MD5";
    case DigestKind::Sha1: return "SHA1";
    case DigestKind::Sha256: return "SHA256";
    case DigestKind::Sha384: return "SHA384";
    case DigestKind::Sha512: return "SHA512";
    case DigestKind::Ripemd160: return "RIPEMD160";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw CryptoError("unknown digest");
}

MdPtr FetchDigest(DigestKind kind) {
    // A null context means the process-wide default one.
    MdPtr md(EVP_MD_fetch(nullptr, DigestName(kind), nullptr));
    if (!md && LegacyContext::Instance().Get())
        md.reset(EVP_MD_fetch(LegacyContext::Instance().Get(), DigestName(kind), nullptr));
    if (!md) throw CryptoError(std::string("digest not available: ") + DigestName(kind));
    return md;
}

// What RunCipher must know before it fetches a cipher. An ivSize of 0 means that the mode takes no
// IV.
struct CipherShape {
    const char* name;
    std::size_t keySize;
    std::size_t ivSize;
    bool legacy;
};

CipherShape ShapeOf(CipherKind kind) {
    switch (kind) {
    case CipherKind::Aes128Cbc: return {"AES-128-CBC", 16, 16, false};
    case CipherKind::Aes256Cbc: return {"AES-256-CBC", 32, 16, false};
    case CipherKind::Aes128Ecb: return {"AES-128-ECB", 16, 0, false};
    case CipherKind::DesCbc: return {"DES-CBC", 8, 8, true};
    }
    throw CryptoError("unknown cipher");
}

Bytes RunCipher(CipherKind kind, ByteView key, ByteView iv, ByteView input, bool encrypt) {
    CipherShape shape = ShapeOf(kind);
    if (key.size() != shape.keySize)
        throw CryptoError(std::string(shape.name) + ": key must be " + std::to_string(shape.keySize) + " bytes");
    // Without an IV in the mode, whatever the caller passed goes unchecked and is replaced by null
    // below.
    if (shape.ivSize != 0 && iv.size() != shape.ivSize)
        throw CryptoError(std::string(shape.name) + ": IV must be " + std::to_string(shape.ivSize) + " bytes");
    OSSL_LIB_CTX* library = shape.legacy ? LegacyContext::Instance().Get() : nullptr;
    // Has to be refused here: a null library would make the fetch below search the default context
    // instead.
    if (shape.legacy && !library) throw CryptoError(std::string(shape.name) + ": legacy provider not available");
    CipherPtr cipher(EVP_CIPHER_fetch(library, shape.name, nullptr));
    if (!cipher) throw CryptoError(std::string("cipher not available: ") + shape.name);
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptoError("out of memory");
    const unsigned char* ivData = shape.ivSize != 0 ? iv.data() : nullptr;
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), ivData, encrypt ? 1 : 0, nullptr) != 1)
        throw CryptoError(std::string(shape.name) + ": init failed");
    // Padding adds between one byte and a whole block, so one extra block is enough: 16 bytes
    // under AES encrypt to 32.
    Bytes output(input.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher.get())));
    int written = 0, finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError(std::string(shape.name) + ": update failed");
    // Handles what the update held back. When encrypting it writes the padded last block; when
    // decrypting it checks the padding and removes it, so damaged input or a wrong key usually
    // shows up only here.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
        throw CryptoError(std::string(shape.name) + (encrypt ? ": final block failed" : ": bad padding"));
    // For 20 bytes encrypted with AES the buffer has 36, the update writes 16 and the final step
    // 16, leaving 32.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

Bytes Digest(DigestKind kind, ByteView data) {
    MdPtr md = FetchDigest(kind);
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md.get())));
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md.get(), nullptr) != 1)
        throw CryptoError(std::string("digest failed: ") + DigestName(kind));
    out.resize(size);
    return out;
}

Bytes Hmac(DigestKind kind, ByteView key, ByteView data) {
    MdPtr md = FetchDigest(kind);
    // Room for the largest digest OpenSSL has; cut down to the real size afterwards.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    static const unsigned char kNoKey = 0;
    // An empty view may hold a null pointer. HMAC gets a valid address instead, and the length of
    // 0 keeps that byte out of the result.
    const unsigned char* keyData = key.empty() ? &kNoKey : key.data();
    if (!HMAC(md.get(), keyData, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &size))
        throw CryptoError(std::string("HMAC failed: ") + DigestName(kind));
    out.resize(size);
    return out;
}

Bytes Encrypt(CipherKind kind, ByteView key, ByteView iv, ByteView plain) {
    return RunCipher(kind, key, iv, plain, true);
}

Bytes Decrypt(CipherKind kind, ByteView key, ByteView iv, ByteView cipher) {
    return RunCipher(kind, key, iv, cipher, false);
}

} // namespace engine

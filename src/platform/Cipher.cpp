/*
 * Runs AES through OpenSSL's cipher context, and does Base64 and MD5 on whole byte arrays in
 * memory. Both AES directions share one routine that checks sizes first, then calls init, update
 * and final in that order. Nothing is kept between calls, and a failure gives an empty result, not
 * partial bytes.
 */
#include "platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace cardroom {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<QByteArray> RunAes(bool encrypt, const QByteArray& in, const QByteArray& key, const QByteArray& iv) {
    if (key.size() != Cipher::kAesBlock || iv.size() != Cipher::kAesBlock) return std::nullopt;
    // Padding adds at least one byte, so even an empty plain text encrypts to 16 bytes; empty
    // input cannot be a valid ciphertext.
    if (!encrypt && (in.isEmpty() || in.size() % Cipher::kAesBlock != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // The spare block holds the padding: 16 bytes of plain text become 32, and 20 also become 32.
    QByteArray out(in.size() + Cipher::kAesBlock, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) !=
        1)
        return std::nullopt;
    total = len;
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding,
    // so the output counts only once this succeeds.
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &len) != 1) return std::nullopt;
    total += len;
    out.truncate(total);
    return out;
}

}  // namespace

std::optional<QByteArray> Cipher::AesEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv) {
    return RunAes(true, plain, key, iv);
}

std::optional<QByteArray> Cipher::AesDecrypt(const QByteArray& encrypted, const QByteArray& key, const QByteArray& iv) {
    return RunAes(false, encrypted, key, iv);
}

QString Cipher::Base64Encode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> Cipher::Base64Decode(QStringView text) {
    // Text without its padding, such as "QQ", stops here; empty text passes and decodes to empty
    // bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    for (QChar c : text)
        if (c.unicode() > 127) return std::nullopt;
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return std::nullopt;
    // Qt accepts padding in the middle; a canonical text encodes back to itself.
    if (result.decoded.toBase64() != text.toLatin1()) return std::nullopt;
    return result.decoded;
}

QString Cipher::Md5Hex(const QByteArray& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.constData(), std::size_t(bytes.size()), digest, &len, EVP_md5(), nullptr) != 1) return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(len)).toHex());
}

}  // namespace cardroom

// AES-128-CBC with PKCS7 padding, Base64 and MD5, from OpenSSL and Qt.
// Everything that decodes outside input answers std::nullopt on junk.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace cardroom {

class Cipher {
public:
    static constexpr int kAesBlock = 16;

    // `key` and `iv` must be 16 bytes each; otherwise no result.
    static std::optional<QByteArray> AesEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
    // No result when the sizes are wrong, the text is not whole blocks or
    // the padding does not check out (a wrong key, usually).
    static std::optional<QByteArray> AesDecrypt(const QByteArray& encrypted, const QByteArray& key,
                                                const QByteArray& iv);

    static QString Base64Encode(const QByteArray& bytes);
    // Standard alphabet with its "=" padding; anything else is refused.
    static std::optional<QByteArray> Base64Decode(QStringView text);

    // 32 lower-case hexadecimal digits.
    static QString Md5Hex(const QByteArray& bytes);
};

}  // namespace cardroom

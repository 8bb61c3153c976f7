/*
 * Checks the Cipher helpers, AES in CBC mode, Base64 and MD5, against published vectors and then
 * against input they have to refuse. AES and Base64 decoding report a refusal as an empty
 * optional, so the tests look at that before they use the value. The launch parameter test chains
 * them in the order of real use: UTF-8 text, encryption, Base64, and the same way back.
 */
#include "platform/Cipher.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt): four blocks, no padding in the
// vector; PKCS7 adds one whole block after them.
TEST(CipherTest, AesMatchesThePublishedCbcVectors) {
    const QByteArray key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = Hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray expected =
        Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
            "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const auto encrypted = Cipher::AesEncrypt(plain, key, iv);
    ASSERT_TRUE(encrypted);
    // The 64 bytes of plain text already fill four blocks, and the padding adds 16 more, giving
    // 80. Only the first 64 can be compared with the vector.
    ASSERT_EQ(encrypted->size(), 80);
    EXPECT_EQ(encrypted->left(64).toHex(), expected.toHex());
    EXPECT_EQ(Cipher::AesDecrypt(*encrypted, key, iv), plain);
}

TEST(CipherTest, LaunchParameterRoundTripsKoreanText) {
    const QByteArray key = QByteArrayLiteral("abcdefghijklmnop");  // key and vector alike
    const QString text = QStringLiteral("김철수^비밀번호1234");
    // Encryption works on bytes, so the text is turned into UTF-8 first: 7 Korean syllables of 3
    // bytes and 5 ASCII characters make 26 bytes, padded to 32.
    const auto encrypted = Cipher::AesEncrypt(text.toUtf8(), key, key);
    ASSERT_TRUE(encrypted);
    const QString wire = Cipher::Base64Encode(*encrypted);
    const auto bytes = Cipher::Base64Decode(wire);
    ASSERT_TRUE(bytes);
    const auto plain = Cipher::AesDecrypt(*bytes, key, key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(QString::fromUtf8(*plain), text);
}

TEST(CipherTest, AesRefusesWrongSizesAndWrongKeys) {
    const QByteArray key(16, 'k');
    const QByteArray encrypted = *Cipher::AesEncrypt("user^pass", key, key);
    EXPECT_FALSE(Cipher::AesEncrypt("x", QByteArray(15, 'k'), key));
    EXPECT_FALSE(Cipher::AesEncrypt("x", key, QByteArray(17, 'k')));
    EXPECT_FALSE(Cipher::AesDecrypt(encrypted.left(15), key, key));  // not whole blocks
    EXPECT_FALSE(Cipher::AesDecrypt({}, key, key));
    // A wrong key shows only through the padding, which can look valid by chance. Fixed inputs
    // keep the outcome the same in each run.
    EXPECT_FALSE(Cipher::AesDecrypt(encrypted, QByteArray(16, 'w'), key));  // padding does not check out
}

// RFC 4648 section 10, then texts that must not decode.
TEST(CipherTest, Base64FollowsTheStandardAndRefusesJunk) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Cipher::Base64Encode(plain), QString::fromLatin1(encoded));
        EXPECT_EQ(Cipher::Base64Decode(QString::fromLatin1(encoded)), QByteArray(plain)) << encoded;
    }
    // The junk covers a foreign character, missing padding, data after padding and a line break.
    // Zh== is subtler: h is 33, binary 100001, and its low four bits must be zero, as they are in
    // Zg==.
    for (const QString& junk :
         {QStringLiteral("Zm9v!"), QStringLiteral("Zm9"), QStringLiteral("Zg"), QStringLiteral("Zg=a"),
          QStringLiteral("Zm9v\n"), QStringLiteral("Z==="), QStringLiteral("Zh=="), QStringLiteral("한국어다")})
        EXPECT_FALSE(Cipher::Base64Decode(junk)) << junk.toStdString();
}

// RFC 1321, appendix A.5.
TEST(CipherTest, Md5MatchesTheRfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The last text has 80 bytes, more than MD5's 64-byte block, so it also tests carrying state
    // from one block to the next.
    for (const auto& [text, digest] : vectors) EXPECT_EQ(Cipher::Md5Hex(text), QString::fromLatin1(digest)) << text;
}

}  // namespace
}  // namespace cardroom

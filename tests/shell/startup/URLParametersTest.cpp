/*
 * Checks the way from a page address to a login. AddressComponentsOf() joins the address parts
 * with "|", SetAddressComponents() splits them, fills the parameter maps and runs the callbacks,
 * and LaunchLogin decrypts the launch value and splits it at "^". Most tests use a URLParameters
 * object of their own, but the password, the page address and the platform are shared by the
 * process, so a test that sets one puts it back.
 */
#include "engine/FrameClock.h"
#include "platform/Device.h"
#include "shell/startup/URLParameters.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

const QString kKey = QStringLiteral("abcdefghijklmnopqrs");  // 19 letters, as the site shares them

// Builds the eight parts in the order SetAddressComponents() expects, with the fragment second and
// the query last. A "|" inside either would shift the parts after it.
QString Address(const QString& search, const QString& hash = {}) {
    return QStringList{"href", hash, "host:1", "host", "/p", "1", "https:", search}.join('|');
}

class URLParametersTest : public ::testing::Test {
protected:
    void SetUp() override { URLParameters::SetPassword(kKey); }
    void TearDown() override { URLParameters::SetPassword({}); }
    // New for each test, so callbacks and pairs do not carry over; only the password needs
    // clearing by hand.
    URLParameters params;
};

TEST_F(URLParametersTest, QueryAndFragmentPairs) {
    struct Case {
        const char* search;
        const char* hash;
        URLParameters::Params query;
        URLParameters::Params fragment;
    } cases[] = {
        {"?a=1&flag&b=2", "", {{"a", "1"}, {"b", "2"}}, {}},  // a piece without "=" is skipped
        {"?a=1=2&b=3", "", {{"b", "3"}}, {}},                 // and so is one with two
        {"??a=1", "##x=9&y=8", {{"a", "1"}}, {{"x", "9"}, {"y", "8"}}},
        {"?a=1&a=2", "", {{"a", "2"}}, {}},  // a later equal name wins
    };
    for (const auto& c : cases) {
        // A new object for each row, because pairs from an earlier address would stay in the maps.
        URLParameters p;
        p.SetAddressComponents(Address(c.search, c.hash));
        EXPECT_EQ(p.SearchParameters(), c.query) << c.search;
        EXPECT_EQ(p.HashParameters(), c.fragment) << c.hash;
        // The raw query keeps its leading question marks; only the pairs are read without them.
        EXPECT_EQ(p.Search(), QString::fromLatin1(c.search));
    }
}

TEST_F(URLParametersTest, PairsOfAnEarlierAddressStayUnlessReplaced) {
    params.SetAddressComponents(Address("?a=1&b=2"));
    // The second address is merged into the first: "a" stays 1 and "b" changes from 2 to 3.
    params.SetAddressComponents(Address("?b=3"));
    EXPECT_EQ(params.SearchParameters(), (URLParameters::Params{{"a", "1"}, {"b", "3"}}));
}

TEST_F(URLParametersTest, TestDataGivesEmptyPartsAndRunsTheCallbacks) {
    int calls = 0;
    params.RegisterOnDone([&](URLParameters*) { ++calls; });
    // Counts as a delivered address although its parts are empty, so HaveInformation() being true
    // does not mean there are parameters.
    params.SetAddressComponents(URLParameters::TestData);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(params.HaveInformation());
    EXPECT_TRUE(params.Href().isEmpty());
    EXPECT_TRUE(params.Search().isEmpty());
    EXPECT_TRUE(params.SearchParameters().isEmpty());
    EXPECT_TRUE(params.HashParameters().isEmpty());
}

TEST_F(URLParametersTest, ShortAddressIsIgnored) {
    int calls = 0;
    params.RegisterOnDone([&](URLParameters*) { ++calls; });
    params.RegisterOnceOnDone([&](URLParameters*) { ++calls; });
    // Seven parts instead of eight. The whole text is dropped, including the query that could be
    // read, and callbacks of both kinds go on waiting.
    params.SetAddressComponents(QStringLiteral("a|b|c|d|e|f|?x=1"));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(params.HaveInformation());
    EXPECT_TRUE(params.SearchParameters().isEmpty());
}

TEST_F(URLParametersTest, CallbacksBeforeAndAfterAnAddress) {
    QStringList order;
    params.RegisterOnDone([&](URLParameters*) { order << "done1"; });
    params.RegisterOnceOnDone([&](URLParameters*) { order << "once-before"; });
    params.RegisterOnDone([&](URLParameters*) { order << "done2"; });
    params.SetAddressComponents(URLParameters::TestData);
    // Standing callbacks run first in the order they were registered, then the one-time ones, even
    // though "once-before" was registered ahead of "done2".
    EXPECT_EQ(order, (QStringList{"done1", "done2", "once-before"}));

    order.clear();
    params.RegisterOnDone([&](URLParameters*) { order << "late"; });            // at once, and at every delivery
    params.RegisterOnceOnDone([&](URLParameters*) { order << "once-after"; });  // at once, never again
    EXPECT_EQ(order, (QStringList{"late", "once-after"}));

    order.clear();
    params.SetAddressComponents(URLParameters::TestData);
    EXPECT_EQ(order, (QStringList{"done1", "done2", "late"}));

    // Asking again makes the address count as unknown; ResetProcessState() uses this to separate
    // the start-up tests.
    params.Request();
    EXPECT_FALSE(params.HaveInformation());
}

TEST_F(URLParametersTest, CipherRoundTripAndRefusals) {
    // The empty text is a valid message: it encrypts to something and decrypts to an empty string,
    // which is not the same as the nullopt of a refusal.
    for (const QString& plain : {QStringLiteral("tester^test1234"), QStringLiteral("홍길동^비밀번호"), QString()}) {
        const QString encrypted = URLParameters::AESEncrypt128(plain);
        EXPECT_FALSE(encrypted.isEmpty());
        EXPECT_EQ(URLParameters::AESDecrypt128(encrypted), plain);
    }
    // Made while the good key is still set; the key changes below must be the only reason it stops
    // decrypting.
    const QString encrypted = URLParameters::AESEncrypt128(QStringLiteral("tester^test1234"));
    EXPECT_EQ(URLParameters::AESDecrypt128(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(URLParameters::AESDecrypt128(QStringLiteral("not base64!")), std::nullopt);
    URLParameters::SetPassword(QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(URLParameters::AESDecrypt128(encrypted), std::nullopt) << "another key";
    // With too short a key both directions refuse, each in its own way: decryption gives nullopt
    // and encryption an empty string.
    URLParameters::SetPassword(QStringLiteral("short"));
    EXPECT_EQ(URLParameters::AESDecrypt128(encrypted), std::nullopt) << "a key under 16 characters";
    EXPECT_TRUE(URLParameters::AESEncrypt128(QStringLiteral("x")).isEmpty());
}

TEST_F(URLParametersTest, LaunchParameter) {
    // Encrypts with the current password first, so the rows below differ only in the plain text.
    const auto login = [](const QString& plain) {
        return LaunchLogin::FromLaunchParameter(URLParameters::AESEncrypt128(plain));
    };
    auto three = login(QStringLiteral("kim^pw^extra"));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->userID, "kim");
    EXPECT_EQ(three->password, "pw");
    // Decrypts without trouble but has no "^", so there is no user and password to take.
    EXPECT_FALSE(login(QStringLiteral("kim-pw")));
    EXPECT_FALSE(LaunchLogin::FromLaunchParameter(QStringLiteral("zz")));

    // The first four characters of the query are skipped, the rest taken as it stands.
    const QString encrypted = URLParameters::AESEncrypt128(QStringLiteral("kim^pw"));
    // Base64 can end in "=" signs, and the pair reader skips a piece with more than one "=", so
    // the value is cut out by position instead.
    EXPECT_EQ(LaunchLogin::LaunchParameterOf("?lp=" + encrypted), encrypted);
    EXPECT_EQ(LaunchLogin::LaunchParameterOf("?lp"), QString());
}

// At least four fields are needed and the second must be "subwindow" in lower case. The first may
// be empty and so may the password, while fields after the fourth are ignored.
TEST(LaunchLoginTest, SubWindowArgument) {
    struct Case {
        const char* argument;
        bool signsIn;
        const char* id;
        const char* password;
    } cases[] = {
        {"x^subwindow^kim^pw", true, "kim", "pw"}, {"^subwindow^kim^pw^more", true, "kim", "pw"},
        {"x^subwindow^kim^", true, "kim", ""},     {"x^window^kim^pw", false, "", ""},
        {"x^Subwindow^kim^pw", false, "", ""},     {"x^subwindow", false, "", ""},
        {"x^subwindow^kim", false, "", ""},        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        const auto login = LaunchLogin::FromSubWindowArgument(QString::fromLatin1(c.argument));
        ASSERT_EQ(login.has_value(), c.signsIn) << c.argument;
        // A refused argument has no user or password to compare.
        if (!login) continue;
        EXPECT_EQ(login->userID, c.id);
        EXPECT_EQ(login->password, c.password);
    }
}

TEST(URLParametersAddressTest, PartsOfAPageAddress) {
    const QStringList parts =
        URLParameters::AddressComponentsOf(QStringLiteral("https://play.example:8443/game/index.html?lp=a+b/c==#t=1"))
            .split('|');
    // The host part includes the port and the name after it does not. The query keeps its "+", "/"
    // and "=" unchanged, which an encrypted value depends on.
    EXPECT_EQ(parts,
              (QStringList{"https://play.example:8443/game/index.html?lp=a+b/c==#t=1", "#t=1", "play.example:8443",
                           "play.example", "/game/index.html", "8443", "https:", "?lp=a+b/c=="}));
    // Left as it is, the "|" would split into a ninth part and cut the query short.
    const QStringList plain = URLParameters::AddressComponentsOf(QStringLiteral("http://h/?a=1|2")).split('|');
    ASSERT_EQ(plain.size(), 8) << "a \"|\" inside the address is escaped";
    EXPECT_EQ(plain[2], "h");
    // An address that names no port gives an empty part, not the default number.
    EXPECT_EQ(plain[5], "");
    EXPECT_EQ(plain[7], "?a=1%7C2");
}

TEST(URLParametersAddressTest, BrowserPageDeliversItsAddressAfterARequest) {
    Device::Instance() = Device(PlatformKind::Browser);
    // Platform and page address are set before the object is made, because its creation already
    // starts the request.
    URLParameters::SetPageAddress(QStringLiteral("http://h/?lp=xyz"));
    URLParameters p;
    EXPECT_FALSE(p.HaveInformation());
    // The address arrives through frames and not in the constructor, so the clock is stepped by
    // hand.
    FrameClock::Instance().Step(1.0 / 60);  // the creation's wait
    FrameClock::Instance().Step(1.0 / 60);
    FrameClock::Instance().Step(1.0 / 60);
    EXPECT_TRUE(p.HaveInformation());
    EXPECT_EQ(p.Search(), "?lp=xyz");
    URLParameters::SetPageAddress({});
    Device::Instance() = Device(PlatformKind::Desktop);
}

TEST(IDictionaryExtensionTest, NumbersOrTheDefault) {
    const URLParameters::Params d{{"i", "42"}, {"f", "2.5"}, {"x", "abc"}};
    EXPECT_EQ(IDictionaryExtension::GetInt(d, "i", -1), 42);
    // "2.5" is no whole number, so the default comes back instead of a rounded 2.
    EXPECT_EQ(IDictionaryExtension::GetInt(d, "f", -1), -1);
    EXPECT_EQ(IDictionaryExtension::GetInt(d, "missing", -1), -1);
    EXPECT_EQ(IDictionaryExtension::GetDouble(d, "f", -1), 2.5);
    EXPECT_EQ(IDictionaryExtension::GetDouble(d, "x", -1), -1);
    EXPECT_EQ(IDictionaryExtension::GetDouble(d, "missing", 7), 7);
}

}  // namespace
}  // namespace cardroom

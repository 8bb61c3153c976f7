/*
 * Checks the rules behind the login and sign-up forms as plain function calls, with no scene,
 * network or fixture. The form checks return the alert text to show, or nullopt when the input
 * passes, and are driven by tables of cases. The other tests pin down how the server's data list
 * is read, which characters count as special, the exact query strings sent to the web page, and
 * how version texts become numbers.
 */
#include "lobby/login/LobbyLogin.h"
#include "lobby/login/LoginRules.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

// The cases sit on the edges: one character is too short for either field and two are enough. Code
// 128 is the last one a password may hold, so 129 is refused.
TEST(LoginRules, LoginFieldsNeedTwoCharactersAndAPasswordWithinCode128) {
    struct Case {
        QString id, pass;
        std::optional<QString> alert;
    };
    const QString hangulPass = QString::fromUtf8("비번12");
    const Case cases[] = {
        {"a", "pw", QString::fromUtf8("아이디를 입력해 주세요")},
        {"ab", "p", QString::fromUtf8("패스워드를 입력해 주세요")},
        {"ab", "pw", std::nullopt},
        {QString::fromUtf8("테스터"), "pw", std::nullopt},  // the id may hold Hangul
        {"ab", hangulPass, QString::fromUtf8("한/영 구분해서 시도해 주시기 바랍니다.")},
        {"ab", QString("p") + QChar(128), std::nullopt},  // 128 itself passes
        {"ab", QString("p") + QChar(129), QString::fromUtf8("한/영 구분해서 시도해 주시기 바랍니다.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.id + " / " + c.pass));
        EXPECT_EQ(LoginFieldError(c.id, c.pass), c.alert);
    }
}

// Values are picked by position in the comma-separated list: 1 is saveMoney, 2 nation, 3
// chargeAmount and 8 degree, counted from 0. The letters in the other places show that those are
// not read here.
TEST(LoginRules, LoginDataReadsItsFieldsAndLeavesShortOrGarbledOnesUnset) {
    const LoginData full = ReadLoginData("x,250000,82,120000,a,b,c,d,5");
    EXPECT_EQ(full.saveMoney, 250000);
    EXPECT_EQ(full.nation, 82);
    EXPECT_EQ(full.chargeAmount, 120000);
    EXPECT_EQ(full.degree, 5);

    // Three fields end at position 2, so positions 3 and 8 do not exist and their values stay
    // unset rather than 0.
    const LoginData shortList = ReadLoginData("x,100,7");
    EXPECT_EQ(shortList.saveMoney, 100);
    EXPECT_EQ(shortList.nation, 7);
    EXPECT_FALSE(shortList.chargeAmount);
    EXPECT_FALSE(shortList.degree);

    // An empty field and "nan" are unset too, so callers can tell a missing number from a real
    // zero.
    const LoginData garbled = ReadLoginData("x,lots,,nan,0,0,0,0,top");
    EXPECT_FALSE(garbled.saveMoney);
    EXPECT_FALSE(garbled.nation);
    EXPECT_FALSE(garbled.chargeAmount);
    EXPECT_FALSE(garbled.degree);
    EXPECT_FALSE(ReadLoginData("").saveMoney);
}

// The first argument selects the pattern: 1 takes digits, 2 Latin letters, 3 Hangul, 4 letters
// with digits, 5 and 6 ideographs. The whole text has to match, so one foreign character fails it.
TEST(LoginRules, PatternsAndSpecialCharacters) {
    EXPECT_TRUE(IsRegexMatch(1, "0123"));
    EXPECT_FALSE(IsRegexMatch(1, "12a"));
    EXPECT_TRUE(IsRegexMatch(2, "abcXYZ"));
    EXPECT_TRUE(IsRegexMatch(3, QString::fromUtf8("테스터")));
    EXPECT_FALSE(IsRegexMatch(3, QString::fromUtf8("테스터1")));
    EXPECT_TRUE(IsRegexMatch(4, "ab12"));
    EXPECT_TRUE(IsRegexMatch(5, QString::fromUtf8("漢字")));
    EXPECT_TRUE(IsRegexMatch(6, QString::fromUtf8("漢字")));
    EXPECT_FALSE(IsRegexMatch(5, QString::fromUtf8("漢字a")));
    // Empty text does not match pattern 1, and a number without a pattern, such as 7, matches
    // nothing.
    EXPECT_FALSE(IsRegexMatch(1, ""));
    EXPECT_FALSE(IsRegexMatch(7, "1"));

    // True means that a special character was found, which is the reverse of what the name
    // suggests. Only the appended character can cause it, as "ab" is plain.
    for (QChar c : QString(" !\"#$%&*,./:<>?@[\\]_{}~`"))
        EXPECT_TRUE(CheckIDEnable(QString("ab") + c)) << int(c.unicode());
    // These nine are not counted as special, which is why "abc-d" and "pa+ss" pass in the sign-up
    // cases below.
    for (QChar c : QString("'()+-;=^|")) EXPECT_FALSE(CheckIDEnable(QString("ab") + c)) << int(c.unicode());
}

TEST(LoginRules, SignUpRulesInTheirOrder) {
    // The members are filled by position and are all texts, so reordering them in the struct would
    // still compile and quietly shift the values. This form passes every rule; each case below
    // starts from it.
    RegisterFields good{
        "tester9", QString::fromUtf8("테스터닉"), "pass1",  "pass1",  "01012345678", QString::fromUtf8("국민"),
        "123-456", QString::fromUtf8("홍길동"),   "hpass2", "Default"};
    // All five checks are on and both texts are empty, so there is no default code to excuse a bad
    // one.
    RegisterSwitches all{true, true, true, true, true, "", ""};
    struct Case {
        const char* name;
        std::function<void(RegisterFields&, RegisterSwitches&, bool&)> change;
        std::optional<QString> alert;
    };
    // Wraps the text as an optional, to match the type of `alert`.
    const auto u = [](const char* s) { return std::optional<QString>(QString::fromUtf8(s)); };
    const Case cases[] = {
        {"all good", [](auto&, auto&, bool&) {}, std::nullopt},
        {"id of 3", [](auto& f, auto&, bool&) { f.id = "abc"; }, u("아이디는 4글자 이상 10자 미만입니다.")},
        {"id of 10", [](auto& f, auto&, bool&) { f.id = "abcde12345"; }, std::nullopt},
        {"id with _", [](auto& f, auto&, bool&) { f.id = "abc_d"; }, u("아이디는 영문과 숫자만 가능합니다.")},
        {"id with Hangul", [](auto& f, auto&, bool&) { f.id = QString::fromUtf8("abc가"); },
         u("아이디는 영문과 숫자만 가능합니다.")},
        {"id with -", [](auto& f, auto&, bool&) { f.id = "abc-d"; }, std::nullopt},
        {"nick of 9", [](auto& f, auto&, bool&) { f.nick = "abcdefghi"; }, u("닉네임은 4글자 이상 8글자 미만입니다.")},
        {"nick of ideographs", [](auto& f, auto&, bool&) { f.nick = QString::fromUtf8("漢字漢字"); },
         u("한자 사용 불가 합니다")},
        {"nick with space", [](auto& f, auto&, bool&) { f.nick = "ab cd"; }, u("닉네임에 특수문자 사용불가 합니다.")},
        {"no duplicate check", [](auto&, auto&, bool& dup) { dup = false; }, u("중복확인을 눌러주세요.")},
        {"password of 16", [](auto& f, auto&, bool&) { f.pass = f.pass2 = "abcdefghijklmnop"; },
         u("암호는 4글자 이상 15자 미만입니다.")},
        {"password with Hangul", [](auto& f, auto&, bool&) { f.pass = f.pass2 = QString::fromUtf8("pass가"); },
         u("비밀번호는 영문과 숫자만 가능합니다.")},
        {"password with #", [](auto& f, auto&, bool&) { f.pass = f.pass2 = "pa#ss"; },
         u("비번에 특수문자 사용불가 합니다.")},
        {"password with +", [](auto& f, auto&, bool&) { f.pass = f.pass2 = "pa+ss"; }, std::nullopt},
        {"exchange password equal", [](auto& f, auto&, bool&) { f.hPass = f.pass; },
         u("환전암호와 비밀번호는 달라야합니다.")},
        {"exchange password not asked",
         [](auto& f, auto& s, bool&) {
             // The exchange password equals the login password, which is refused while the switch
             // is on; turned off, the comparison is skipped.
             f.hPass = f.pass;
             s.useOutcomePassword = false;
         },
         std::nullopt},
        {"confirmation differs", [](auto& f, auto&, bool&) { f.pass2 = "other"; }, u("암호와 암호확인이 다릅니다.")},
        {"confirmation hidden",
         [](auto& f, auto& s, bool&) {
             // A confirmation field that is not shown cannot be filled in, so a difference there
             // must not block the form.
             f.pass2 = "other";
             s.passConfirmShown = false;
         },
         std::nullopt},
        {"phone of 1", [](auto& f, auto&, bool&) { f.phone = "1"; }, u("전화번호를 입력하세요.")},
        {"bank of 1", [](auto& f, auto&, bool&) { f.bank = "a"; }, u("은행명을 입력하세요.")},
        {"no holder", [](auto& f, auto&, bool&) { f.deposit.clear(); }, u("예금주를 입력하세요.")},
        {"code of 1", [](auto& f, auto&, bool&) { f.code = "a"; }, u("코드를 입력하세요.")},
        {"code of 21", [](auto& f, auto&, bool&) { f.code = QString(21, 'a'); }, u("코드를 입력하세요.")},
        {"code of 1 with a default",
         [](auto& f, auto& s, bool&) {
             // The same one-character code is refused two cases earlier; a default code makes it
             // pass.
             f.code = "a";
             s.defaultCode = "Default";
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies keep one case's changes out of the next.
        RegisterFields f = good;
        RegisterSwitches s = all;
        // True stands for a duplicate check that has been done; false brings the alert asking for
        // it.
        bool duplicated = true;
        c.change(f, s, duplicated);
        EXPECT_EQ(RegisterFormError(f, s, duplicated), c.alert);
    }
}

// Encoding keeps a value from breaking the query: a raw "&" would start a new field, and a raw "+"
// can be read as a space. "p+ss%41" becomes "p%2Bss%2541", so decoding once gives back the typed
// text.
TEST(LoginRules, SignUpQueriesCarryEveryValuePercentEncoded) {
    RegisterFields f{" Tester9 ", QString::fromUtf8(" 닉A&b "), "p+ss%41", "", "010 1234", "B&K", "12#3", "Hong", "h+1",
                     ""};
    // Id and nick are trimmed and lowered, while the password keeps its characters. The form's
    // code is empty, so codestr takes the "Default" passed in.
    EXPECT_EQ(Http::EncodeFields(RegisterQuery(f, "Default")),
              "id=tester9&nick=%EB%8B%89a%26b&pass=p%2Bss%2541&pass2=h%2B1&phone=010%201234&bank=B%26K&"
              "account=12%233&deposit=Hong&codestr=Default&hpass=h%2B1&email=111&action=10&freecharge=1");
    // The lowered id also serves as nick, but the password keeps its case: "AbC+1234" stays as
    // typed.
    EXPECT_EQ(Http::EncodeFields(CheckLoginQuery("AbC", "AbC+1234")),
              "id=abc&nick=abc&pass=AbC%2B1234&action=checklogin");
    // The password is sent again as pass2, and the bank fields are sent empty instead of being
    // left out.
    EXPECT_EQ(Http::EncodeFields(SimpleRegisterQuery("AB", "Nick", "pw", "x", "0000")),
              "id=ab&nick=nick&pass=pw&pass2=pw&phone=&bank=&account=&deposit=&codestr=Default&hpass=0000&action=3");
}

// Reading stops after the first fraction, so "0.1.0" gives 0.1, and text that is no number gives 0
// instead of failing.
TEST(LoginRules, VersionTextsReadAsNumbers) {
    EXPECT_FLOAT_EQ(VersionNumber("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(VersionNumber("0.1.0"), 0.1f);
    EXPECT_FLOAT_EQ(VersionNumber("2"), 2.0f);
    EXPECT_FLOAT_EQ(VersionNumber("beta"), 0.0f);
}

}  // namespace
}  // namespace cardroom

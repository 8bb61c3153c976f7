/*
 * Decides whether the login and sign-up forms may be sent, and builds the key-value lists that go
 * to the sign-up page. The checks run in a fixed order and stop at the first failure, so the
 * player gets one alert at a time; RegisterFormError chains the id and nick checks with those of
 * the remaining fields. The query builders do no checking of their own and send what they are
 * given. Nothing is kept between calls apart from constant patterns built on first use.
 */
#include "lobby/login/LoginRules.h"

#include "shell/records/Fields.h"

#include <QRegularExpression>
#include <QStringList>

namespace cardroom {

namespace {

// Compares UTF-16 codes: 'a' is 97 and passes, while the Hangul syllable 가 is 0xAC00, or 44032,
// and is caught. An empty text gives false, so the length has to be tested separately.
bool HasCodeAbove128(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 128) return true;
    return false;
}

// Both ends are included: with 2 and 20, sizes 2 and 20 pass while 1 and 21 fail. The size counts
// UTF-16 units, so a Hangul syllable counts as one and a character outside the basic plane, such
// as an emoji, as two.
bool LengthIn(const QString& s, int min, int max) {
    return s.size() >= min && s.size() <= max;
}

}  // namespace

std::optional<QString> LoginFieldError(const QString& id, const QString& pass) {
    if (id.size() < 2) return QStringLiteral("아이디를 입력해 주세요");
    if (pass.size() < 2) return QStringLiteral("패스워드를 입력해 주세요");
    // Typing with the keyboard left in Hangul mode ends up here, which is why the alert speaks of
    // the input language. The id is not put through this test.
    if (HasCodeAbove128(pass)) return QStringLiteral("한/영 구분해서 시도해 주시기 바랍니다.");
    return std::nullopt;
}

LoginData ReadLoginData(const QString& data) {
    const Fields fields(data, QLatin1Char(','));
    LoginData d;
    d.saveMoney = fields.Amount(1);
    d.nation = fields.Int(2);
    d.chargeAmount = fields.Int(3);
    d.degree = fields.Int(8);
    return d;
}

// A true result means refusal, so callers treat it as the error case: "ab_c" gives true because of
// the underscore, "abc1" gives false.
bool CheckIDEnable(const QString& str) {
    static const QString special = QStringLiteral(" !\"#$%&*,./:<>?@[\\]_{}~`");
    for (QChar c : str)
        if (special.contains(c)) return true;
    return false;
}

bool IsRegexMatch(int type, const QString& plainText) {
    // The patterns below repeat with `*` and would match an empty text, so it is turned away
    // first.
    if (plainText.isEmpty()) return false;
    // The patterns are static so that they are built once, not on each call; the anchors make the
    // whole text count, so "12a" is not of type 1.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    static const QRegularExpression latin(QStringLiteral("^[a-zA-Z]*$"));
    static const QRegularExpression hangul(QStringLiteral("^[가-힣]*$"));
    static const QRegularExpression latinDigits(QStringLiteral("^[a-zA-Z0-9]*$"));
    static const QRegularExpression ideographs(QStringLiteral("^[\\x{4E00}-\\x{9FA5}]*$"));
    switch (type) {
        case 1:
            return digits.match(plainText).hasMatch();
        case 2:
            return latin.match(plainText).hasMatch();
        case 3:
            return hangul.match(plainText).hasMatch();
        case 4:
            return latinDigits.match(plainText).hasMatch();
        case 5:
        case 6:
            return ideographs.match(plainText).hasMatch();
        default:
            return false;
    }
}

std::optional<QString> RegisterIdError(const QString& id) {
    if (!LengthIn(id, 4, 10)) return QStringLiteral("아이디는 4글자 이상 10자 미만입니다.");
    if (HasCodeAbove128(id) || CheckIDEnable(id)) return QStringLiteral("아이디는 영문과 숫자만 가능합니다.");
    return std::nullopt;
}

std::optional<QString> RegisterNickError(const QString& nick) {
    if (!LengthIn(nick, 4, 8)) return QStringLiteral("닉네임은 4글자 이상 8글자 미만입니다.");
    if (IsRegexMatch(5, nick) || IsRegexMatch(6, nick)) return QStringLiteral("한자 사용 불가 합니다");
    if (CheckIDEnable(nick)) return QStringLiteral("닉네임에 특수문자 사용불가 합니다.");
    return std::nullopt;
}

std::optional<QString> RegisterFormError(const RegisterFields& f, const RegisterSwitches& s, bool duplicated) {
    if (auto e = RegisterIdError(f.id)) return e;
    if (auto e = RegisterNickError(f.nick)) return e;
    // `duplicated` is true once a check has found the names free. It is tested after the id and
    // nick rules, so the player is not sent to the duplicate check with names that would be
    // refused anyway.
    if (!duplicated) return QStringLiteral("중복확인을 눌러주세요.");
    if (!LengthIn(f.pass, 4, 15)) return QStringLiteral("암호는 4글자 이상 15자 미만입니다.");
    if (HasCodeAbove128(f.pass)) return QStringLiteral("비밀번호는 영문과 숫자만 가능합니다.");
    if (CheckIDEnable(f.pass)) return QStringLiteral("비번에 특수문자 사용불가 합니다.");
    if (s.useOutcomePassword) {
        if (!LengthIn(f.hPass, 4, 15)) return QStringLiteral("환전암호는 4글자 이상 15자 미만입니다.");
        if (HasCodeAbove128(f.hPass)) return QStringLiteral("환전비밀 번호는 영문과 숫자만 가능합니다.");
        if (CheckIDEnable(f.hPass)) return QStringLiteral("비번에 특수문자 사용불가 합니다.");
        // Comes after the length and character rules, so two passwords are compared once both are
        // known to be well formed.
        if (f.hPass == f.pass) return QStringLiteral("환전암호와 비밀번호는 달라야합니다.");
    }
    // The repeat counts only while its field is on show: a player could not fill in a hidden one,
    // and comparing it would block the form.
    if (s.usePasswordConfirm && s.passConfirmShown && f.pass2 != f.pass)
        return QStringLiteral("암호와 암호확인이 다릅니다.");
    if (s.usePhone && !LengthIn(f.phone, 2, 20)) return QStringLiteral("전화번호를 입력하세요.");
    if (s.useDeposit) {
        if (!LengthIn(f.bank, 2, 20)) return QStringLiteral("은행명을 입력하세요.");
        if (f.deposit.isEmpty()) return QStringLiteral("예금주를 입력하세요.");
    }
    // A typed code is required when neither recommandID nor defaultCode is set. With defaultCode
    // "AB" and an empty field the form passes, and RegisterQuery then sends "AB".
    if (s.recommandID.isEmpty() && s.defaultCode.isEmpty() && !LengthIn(f.code, 2, 20))
        return QStringLiteral("코드를 입력하세요.");
    return std::nullopt;
}

HttpFields DuplicateQuery(const QString& id, const QString& nick, int action) {
    return {{"id", id}, {"nick", nick}, {"action", QString::number(action)}};
}

HttpFields RegisterQuery(const RegisterFields& f, const QString& defaultCode) {
    const QString code = f.code.isEmpty() ? defaultCode : f.code;
    return {{"id", f.id.trimmed().toLower()},
            {"nick", f.nick.trimmed().toLower()},
            {"pass", f.pass},
            {"pass2", f.hPass},
            {"phone", f.phone},
            {"bank", f.bank},
            {"account", f.account},
            {"deposit", f.deposit},
            {"codestr", code},
            {"hpass", f.hPass},
            {"email", "111"},
            {"action", "10"},
            {"freecharge", "1"}};
}

// A code shorter than 2 characters is replaced: "" and "7" go out as "Default", "77" goes out as
// typed. The one password fills both `pass` and `pass2`, while `hpass` comes from its own
// argument.
HttpFields SimpleRegisterQuery(const QString& id, const QString& nick, const QString& pass, const QString& code,
                               const QString& simpleHPass) {
    return {{"id", id.toLower()},
            {"nick", nick.toLower()},
            {"pass", pass},
            {"pass2", pass},
            {"phone", ""},
            {"bank", ""},
            {"account", ""},
            {"deposit", ""},
            {"codestr", code.size() >= 2 ? code : QStringLiteral("Default")},
            {"hpass", simpleHPass},
            {"action", "3"}};
}

// There is no separate nick at this point, so the lowered id fills both keys; "Kim1" is sent as
// "kim1" twice.
HttpFields CheckLoginQuery(const QString& id, const QString& pass) {
    const QString lowered = id.toLower();
    return {{"id", lowered}, {"nick", lowered}, {"pass", pass}, {"action", "checklogin"}};
}

HttpFields AutoRegisterQuery(const QString& id, const QString& nick, const QString& pass, const QString& referralCode) {
    return {{"id", id.toLower()}, {"nick", nick.toLower()},  {"pass", pass},    {"pass2", pass},
            {"hpass", pass},      {"phone", "11"},           {"bank", "11"},    {"account", "11"},
            {"deposit", "11"},    {"codestr", referralCode}, {"platform", "1"}, {"action", "3"}};
}

// The comparison is exact, so the answer must be trimmed before the call. A nullopt is not yet a
// success: RegisterSimpleUser still tests for "1" itself.
std::optional<QString> QuickSignUpRefusal(const QString& answer) {
    if (answer == QLatin1String("3")) return QString::fromUtf8("추천인을 찾을수 없습니다.");
    if (answer == QLatin1String("4")) return QString::fromUtf8("중복된 아이디 닉네임입니다.");
    return std::nullopt;
}

}  // namespace cardroom

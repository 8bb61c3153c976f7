// The rules of the login and sign-up forms, and the queries of the sign-up
// pages, as plain functions. Every alert text the forms show for a field
// comes from here; a nullopt means the fields pass.
#pragma once

#include "platform/Http.h"

#include <QString>
#include <optional>

namespace cardroom {

// Id and password of the login windows: both at least 2 characters, no
// password character above code 128.
std::optional<QString> LoginFieldError(const QString& id, const QString& pass);

// The fields of the login answer's comma-separated `data` that the client
// reads; a missing or unreadable field stays unset.
struct LoginData {
    std::optional<double> saveMoney;  // field 1
    std::optional<int> nation;        // field 2
    std::optional<int> chargeAmount;  // field 3
    std::optional<int> degree;        // field 8
};
LoginData ReadLoginData(const QString& data);

// True when `str` holds one of the 24 characters refused in ids, nicks and passwords.
bool CheckIDEnable(const QString& str);
// 1 digits, 2 Latin letters, 3 Hangul syllables, 4 Latin letters and digits,
// 5 and 6 CJK ideographs; false for an empty text or another type.
bool IsRegexMatch(int type, const QString& plainText);

struct RegisterFields {
    QString id, nick, pass, pass2, phone, bank, account, deposit, hPass, code;
};
struct RegisterSwitches {
    bool usePasswordConfirm = false;
    bool passConfirmShown = false;
    bool useDeposit = false;
    bool usePhone = false;
    bool useOutcomePassword = false;
    QString defaultCode;
    QString recommandID;
};

std::optional<QString> RegisterIdError(const QString& id);
std::optional<QString> RegisterNickError(const QString& nick);
// Every rule of the sign-up button, in its order; `duplicated` is whether a
// duplicate check has answered that the names are free.
std::optional<QString> RegisterFormError(const RegisterFields& f, const RegisterSwitches& s, bool duplicated);

// The refusal that the simple and the game-service sign-up pages answer with
// ("3" no such referrer, "4" the names are taken); nullopt for any other answer.
std::optional<QString> QuickSignUpRefusal(const QString& answer);

// The queries of "Registeruser.aspx", in the page's order of keys. Http
// percent-encodes every value, passwords included, so each reaches the page
// exactly as typed.
HttpFields DuplicateQuery(const QString& id, const QString& nick, int action);
// The sign-up: names trimmed and lowered, the code field or `defaultCode`.
HttpFields RegisterQuery(const RegisterFields& f, const QString& defaultCode);
HttpFields SimpleRegisterQuery(const QString& id, const QString& nick, const QString& pass, const QString& code,
                               const QString& simpleHPass);
// The game-service road: whether the account exists, and its registration.
HttpFields CheckLoginQuery(const QString& id, const QString& pass);
HttpFields AutoRegisterQuery(const QString& id, const QString& nick, const QString& pass, const QString& referralCode);

}  // namespace cardroom

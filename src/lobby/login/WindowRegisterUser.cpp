/*
 * Runs the sign-up form: button handlers check the fields on the client, then start routines that
 * query the sign-up page and turn its short answer codes into alerts. The two duplicate checks
 * share CheckNames, whose result in `duplicated` decides whether PressOK lets the form through.
 * `press` marks a sign-up under way and keeps a second one from starting until RegisterUser ends.
 * RegisterSimpleUser is a separate route that takes its names and password as arguments and
 * touches neither flag.
 */
#include "lobby/login/WindowRegisterUser.h"

#include "engine/ItemPath.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLogin)

namespace cardroom {

namespace {

QString Page() {
    return Channels::Instance().makeURL(QString::fromUtf8("Registeruser.aspx"));
}

constexpr int kIdCheck = 1;
constexpr int kNickCheck = 2;

// What the page's answer to a duplicate check means: the alert and whether the
// names are free. The nick check says no more than that the nick is taken.
struct NameCheck {
    // Points at a string literal, which lives as long as the program, so the struct can be copied
    // freely; CheckNames decodes it from UTF-8.
    const char* alert;
    bool free;
};
// For example, "-1" with the id action gives the alert about the id, with the nick action the one
// about the nick, and both leave `free` false. An answer outside the four known ones gives
// nullopt, which the caller logs instead of alerting.
std::optional<NameCheck> ReadNameCheck(const QString& answer, int action) {
    const bool ids = action == kIdCheck;
    if (answer == QLatin1String("-1")) return NameCheck{ids ? "중복된 아이디입니다." : "중복된 닉네임입니다.", false};
    if (answer == QLatin1String("-2")) return NameCheck{"중복된 닉네임입니다.", false};
    if (answer == QLatin1String("-1-2")) return NameCheck{"중복된 아이디 닉네임입니다.", false};
    if (answer == QLatin1String("1"))
        return NameCheck{ids ? "사용가능한 아이디 입니다." : "사용가능한 닉네임 입니다.", true};
    return std::nullopt;
}

}  // namespace

WindowRegisterUser::WindowRegisterUser(QQuickItem* parent) : Component(parent) {}
WindowRegisterUser::~WindowRegisterUser() = default;

void WindowRegisterUser::Awake() {
    if (childItems().isEmpty()) ReportMissing(u"<form>", "QQuickItem");
    if (!idField) ReportMissing(u"idField", "QQuickItem");
    if (!nickField) ReportMissing(u"nickField", "QQuickItem");
    if (!passField) ReportMissing(u"passField", "QQuickItem");
    if (!codeField) ReportMissing(u"codeField", "QQuickItem");
}

void WindowRegisterUser::ShowForm(bool on) {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(on);
}

void WindowRegisterUser::SetPress(bool on) {
    // Signals real changes only, so bindings on `busy` are not evaluated again for nothing.
    if (press == on) return;
    press = on;
    emit busyChanged();
}

bool WindowRegisterUser::IsOpen() const {
    // isVisible() is the effective visibility: it is also false when a parent of the form is
    // hidden.
    const QQuickItem* panel = FirstChild(this);
    return panel && panel->isVisible();
}

void WindowRegisterUser::WindowOpen() {
    ShowForm(true);
    if (idField) idField->forceActiveFocus();
}

void WindowRegisterUser::PressNo() {
    ShowForm(false);
}

void WindowRegisterUser::PressCodeNone() {
    SetText(codeField, QString::fromUtf8("Default"));
}

// The values are matched to RegisterFields by position, and they are all QString, so a swapped
// pair would still compile. Keep this order equal to the order of the struct's members.
RegisterFields WindowRegisterUser::Fields() const {
    return {Text(idField),   Text(nickField),    Text(passField),    Text(passField2), Text(phoneField),
            Text(bankField), Text(accountField), Text(depositField), Text(hPassField), Text(codeField)};
}

void WindowRegisterUser::PressDuplicated_ID() {
    const QString id = Text(idField);
    if (auto error = RegisterIdError(id)) {
        Alert(*error);
        return;
    }
    StartRoutine(CheckDuplicated(id, Text(nickField)));
}

// The id needs only to be non-empty here, as it goes along in the query; the full id rules are
// applied by the id check and by PressOK.
void WindowRegisterUser::PressDuplicated_NICK() {
    const QString id = Text(idField);
    const QString nick = Text(nickField);
    if (id.isEmpty()) {
        Alert(QString::fromUtf8("아이디를 입력해 주세요."));
        return;
    }
    if (auto error = RegisterNickError(nick)) {
        Alert(*error);
        return;
    }
    StartRoutine(CheckDuplicated_Nick(id, nick));
}

Routine WindowRegisterUser::CheckDuplicated(QString id, QString nick) {
    return CheckNames(std::move(id), std::move(nick), kIdCheck);
}

Routine WindowRegisterUser::CheckDuplicated_Nick(QString id, QString nick) {
    return CheckNames(std::move(id), std::move(nick), kNickCheck);
}

// The texts are taken by value because the routine goes on after the caller has returned;
// references to the caller's locals would dangle after the co_await.
Routine WindowRegisterUser::CheckNames(QString id, QString nick, int action) {
    const char* what = action == kIdCheck ? "id" : "nick";
    const HttpReply reply = co_await Http::Instance().Get(Page(), DuplicateQuery(id, nick, action));
    const QString answer = reply.body.trimmed();
    if (!reply.Ok()) {
        qCInfo(lcLogin).noquote() << what << "check failed:" << reply.error;
    } else if (const std::optional<NameCheck> check = ReadNameCheck(answer, action)) {
        Alert(QString::fromUtf8(check->alert));
        // Set by a recognised answer only; a failed request or an unknown answer leaves the
        // earlier value in place.
        duplicated = check->free;
    } else {
        qCInfo(lcLogin).noquote() << what << "check answered:" << answer.left(40);
    }
}

void WindowRegisterUser::PressOK() {
    if (press) return;
    RegisterSwitches s;
    s.usePasswordConfirm = usePasswordConfirm;
    // Takes the field's effective visibility, so a missing or hidden repeat field switches the
    // comparison off.
    s.passConfirmShown = passField2 && passField2->isVisible();
    s.useDeposit = useDeposit;
    s.usePhone = usePhone;
    s.useOutcomePassword = useOutcomePassword;
    s.defaultCode = defaultCode;
    s.recommandID = recommandID;
    if (auto error = RegisterFormError(Fields(), s, duplicated)) {
        Alert(*error);
        return;
    }
    // Set before the routine starts: RegisterUser clears it at its end, so setting it afterwards
    // could leave the form busy if the routine had already finished.
    SetPress(true);
    StartRoutine(RegisterUser());
}

Routine WindowRegisterUser::RegisterUser() {
    // Copied before the wait, so the names given to registerDoneCall are those that were sent,
    // even if the player edits the fields meanwhile.
    const RegisterFields f = Fields();
    const HttpReply reply = co_await Http::Instance().Get(Page(), RegisterQuery(f, defaultCode));
    const QString answer = reply.body.trimmed();
    if (!reply.Ok()) {
        Alert(QString::fromUtf8("회원가입에 실패했습니다.다시 작성해주세요."));
        ShowForm(false);
    } else if (answer == QLatin1String("1")) {
        ShowForm(false);
        Alert(QString::fromUtf8("회원 가입이 성공적입니다."));
        // Hands over an empty password, unlike RegisterSimpleUser, which passes on the one it was
        // given. `press` is still set here, so a PressOK from within the callback is ignored.
        if (registerDoneCall) registerDoneCall(f.id.trimmed(), f.nick.trimmed(), QString());
    } else if (answer == QLatin1String("3")) {
        Alert(QString::fromUtf8("코드 입력이 잘못되었습니다."));
    } else if (answer == QLatin1String("4")) {
        Alert(QString::fromUtf8("중복된 아이디 닉네임입니다."));
    } else if (answer == QLatin1String("5")) {
        Alert(QString::fromUtf8("회원 가입 후 30분 이후에 다시 가입가능합니다."));
    } else {
        qCInfo(lcLogin).noquote() << "sign-up answered:" << answer.left(40);
    }
    // Reached after each outcome above, so another attempt needs a new duplicate check, and the
    // button works again even after a failure.
    duplicated = false;
    SetPress(false);
}

// Applies no field rules itself. On "1" it passes on the lowered names, the same form that
// SimpleRegisterQuery sent.
Routine WindowRegisterUser::RegisterSimpleUser(QString id, QString nick, QString pass) {
    const HttpReply reply =
        co_await Http::Instance().Get(Page(), SimpleRegisterQuery(id, nick, pass, Text(codeField), simpleHPass));
    const QString answer = reply.body.trimmed();
    if (!reply.Ok())
        Alert(QString::fromUtf8("회원가입에 실패했습니다.다시 작성해주세요."));
    else if (const auto refusal = QuickSignUpRefusal(answer))
        Alert(*refusal);
    else if (answer == QLatin1String("1") && registerDoneCall)
        registerDoneCall(id.toLower(), nick.toLower(), pass);
}

}  // namespace cardroom

// The sign-up form of the start screen: every field is checked on the
// client, the operator's page says whether the id and the nick are free, and
// the sign-up goes to the same page. The form is the first child; it keeps
// its contents between openings.
#pragma once

#include "engine/Component.h"
#include "lobby/login/LoginRules.h"

#include <functional>

namespace cardroom {

class WindowRegisterUser : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* idField MEMBER idField)
    Q_PROPERTY(QQuickItem* nickField MEMBER nickField)
    Q_PROPERTY(QQuickItem* passField MEMBER passField)
    Q_PROPERTY(QQuickItem* passField2 MEMBER passField2)
    Q_PROPERTY(QQuickItem* phoneField MEMBER phoneField)
    Q_PROPERTY(QQuickItem* bankField MEMBER bankField)
    Q_PROPERTY(QQuickItem* accountField MEMBER accountField)
    Q_PROPERTY(QQuickItem* depositField MEMBER depositField)
    Q_PROPERTY(QQuickItem* hPassField MEMBER hPassField)
    Q_PROPERTY(QQuickItem* codeField MEMBER codeField)
    Q_PROPERTY(bool usePasswordConfirm MEMBER usePasswordConfirm NOTIFY switchesChanged)
    Q_PROPERTY(bool useDeposit MEMBER useDeposit NOTIFY switchesChanged)
    Q_PROPERTY(bool usePhone MEMBER usePhone NOTIFY switchesChanged)
    Q_PROPERTY(bool useOutcomePassword MEMBER useOutcomePassword NOTIFY switchesChanged)
    Q_PROPERTY(QString defaultCode MEMBER defaultCode)
    Q_PROPERTY(QString recommandID MEMBER recommandID)
    Q_PROPERTY(QString simpleHPass MEMBER simpleHPass)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)
public:
    using RegisterDone = std::function<void(const QString& id, const QString& nick, const QString& pass)>;

    explicit WindowRegisterUser(QQuickItem* parent = nullptr);
    ~WindowRegisterUser() override;

    QPointer<QQuickItem> idField, nickField, passField, passField2, phoneField, bankField, accountField, depositField,
        hPassField, codeField;
    bool usePasswordConfirm = false;
    bool useDeposit = false;
    bool usePhone = false;
    bool useOutcomePassword = false;
    QString defaultCode;
    QString recommandID;
    // The simple sign-up's exchange password: a setting of the run profile.
    QString simpleHPass;
    bool duplicated = false;
    bool press = false;
    RegisterDone registerDoneCall;

    bool IsBusy() const { return press; }
    bool IsOpen() const;

    void Awake() override;

    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void PressNo();
    Q_INVOKABLE void PressDuplicated_ID();
    Q_INVOKABLE void PressDuplicated_NICK();
    Q_INVOKABLE void PressCodeNone();
    Q_INVOKABLE void PressOK();

    Routine CheckDuplicated(QString id, QString nick);
    Routine CheckDuplicated_Nick(QString id, QString nick);
    Routine RegisterUser();
    Routine RegisterSimpleUser(QString id, QString nick, QString pass);

    static bool CheckIDEnable(const QString& str) { return cardroom::CheckIDEnable(str); }
    static bool IsRegexMatch(int type, const QString& plainText) { return cardroom::IsRegexMatch(type, plainText); }

signals:
    void busyChanged();
    void switchesChanged();

private:
    // The duplicate check of the page: `action` 1 asks after the id, 2 after the nick.
    Routine CheckNames(QString id, QString nick, int action);
    RegisterFields Fields() const;
    void SetPress(bool on);
    void ShowForm(bool on);
};

}  // namespace cardroom

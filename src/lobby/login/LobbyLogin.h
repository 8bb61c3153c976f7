// The id-and-password login window of the start screen. The connection
// manager opens it once the main channel is up; it gates on the server's
// version, restores the last id, checks the fields, sends the login request
// and, when the global handler reports a good answer, goes to the lobby.
#pragma once

#include "lobby/login/WindowRegisterUser.h"
#include "shell/net/LoginHooks.h"
#include "shell/packs/AssetDir.h"
// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif

#include <QStringList>
#include <optional>
#include <utility>

namespace cardroom {

class LobbyLogin : public cardroom::LoginWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* idField MEMBER idField)
    Q_PROPERTY(QQuickItem* passField MEMBER passField)
    Q_PROPERTY(QQuickItem* versionText MEMBER versionText)
    Q_PROPERTY(cardroom::WindowRegisterUser* registerWindow MEMBER registerWindow)
    Q_PROPERTY(QStringList testAccounts MEMBER testAccounts)
    Q_PROPERTY(QString testPassword MEMBER testPassword)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressChanged)
public:
    static constexpr int kTestAccounts = 5;

    explicit LobbyLogin(QQuickItem* parent = nullptr);
    ~LobbyLogin() override;

    // Written at start from "TcpInfo.aspx"; nothing reads them.
    static QString downURL;
    static QString downURLMobile;

    QPointer<QQuickItem> idField;
    QPointer<QQuickItem> passField;
    QPointer<QQuickItem> versionText;
    QPointer<QQuickItem> loginPanel;
    QPointer<WindowRegisterUser> registerWindow;
    // The test server's quick-login accounts (keys 1 to 5) and their password:
    // settings of the run profile, empty unless it sets them.
    QStringList testAccounts;
    QString testPassword;
    WriteJSONPackets writePacket;
    bool press = false;

    bool IsPressed() const { return press; }

    void Awake() override;
    void Update(double dt) override;

    Q_INVOKABLE void WindowOpen() override;
    Q_INVOKABLE void PressLogin();
    // A picture of the asset folder by its path there ("Backdrop/2_login_wide.png").
    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }
    Q_INVOKABLE void PressRegister();
    Q_INVOKABLE void PressExit();

signals:
    void pressChanged();

private:
    void SetPress(bool on);
    void LoginDone(int chanel, int result);
    void LoginToTournament();
    void QuickLogin();
    bool formWasOpen_ = false;
};

// Sends the sign-in by nick on the tournament channel when that channel is
// set and connected; both login windows use it after a good main login.
void SignInTournamentChanel(const WriteJSONPackets& writer);
// The id and password typed into the two fields once they pass the field
// rules, with the id stored for the next start; otherwise the rule's alert
// and nullopt. Both login windows begin their login with it.
std::optional<std::pair<QString, QString>> TakeLoginFields(const QQuickItem* idField, const QQuickItem* passField);
// "0^True" in the public edition, "0^False" otherwise.
QString EditionNick();
// The window of `item` has its keys in a text field.
bool TextFieldHasKeys(const QQuickItem* item);
// The alert box is open: it has the keys.
bool AlertIsOpen();
// A version text read as a number: its leading "major.minor" part; 0 when none.
float VersionNumber(const QString& version);

}  // namespace cardroom

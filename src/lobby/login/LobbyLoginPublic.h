// The public edition's login window. It may first require an adult
// verification of the device on the operator's site, then offers two roads:
// the phone's game-service account (looked up on the site and registered
// there when new) or the id and password after the terms consent. Both end in
// the login request and the global login handler.
#pragma once

#include "lobby/login/ServiceInfo.h"
#include "lobby/login/WindowRegisterUser.h"
#include "platform/GameSignIn.h"
#include "shell/net/LoginHooks.h"
#include "shell/packs/AssetDir.h"
// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif

#include <memory>

namespace cardroom {

class LobbyLoginPublic : public cardroom::LoginWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* idField MEMBER idField)
    Q_PROPERTY(QQuickItem* passField MEMBER passField)
    Q_PROPERTY(QQuickItem* versionText MEMBER versionText)
    Q_PROPERTY(QQuickItem* selectPanel MEMBER selectPanel)
    Q_PROPERTY(QQuickItem* loginPanel MEMBER loginPanel)
    Q_PROPERTY(QQuickItem* testifyNeedPanel MEMBER testifyNeedPanel)
    Q_PROPERTY(QQuickItem* testifyPanel MEMBER testifyPanel)
    Q_PROPERTY(bool useTestify MEMBER useTestify)
    Q_PROPERTY(QString testifyURL MEMBER testifyURL)
    Q_PROPERTY(QString downURLMobile MEMBER downURLMobile)
    Q_PROPERTY(cardroom::ServiceInfo* serviceInfo MEMBER serviceInfo)
    Q_PROPERTY(cardroom::WindowRegisterUser* registerWindow MEMBER registerWindow)
    Q_PROPERTY(QString passwordSuffix MEMBER passwordSuffix)
    Q_PROPERTY(QString referralCode MEMBER referralCode)
    Q_PROPERTY(QString version MEMBER version NOTIFY versionChanged)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)
public:
    static constexpr int kAccountChars = 15;
    // The verification page did not answer; OK asks it again at start.
    static constexpr const char* kTestifyUnreachable =
        "성인 인증 상태를 확인할 수 없습니다.\n확인을 누르면 다시 시도합니다.";

    explicit LobbyLoginPublic(QQuickItem* parent = nullptr);
    ~LobbyLoginPublic() override;

    QPointer<QQuickItem> idField;
    QPointer<QQuickItem> passField;
    QPointer<QQuickItem> versionText;
    QPointer<QQuickItem> selectPanel;
    QPointer<QQuickItem> loginPanel;
    QPointer<QQuickItem> testifyNeedPanel;
    QPointer<QQuickItem> testifyPanel;
    bool useTestify = false;
    QString testifyURL;
    QString downURLMobile;
    QPointer<ServiceInfo> serviceInfo;
    QPointer<WindowRegisterUser> registerWindow;
    // The game-service road's password suffix and referral code: settings of
    // the run profile, empty unless it sets them.
    QString passwordSuffix;
    QString referralCode;
    // The installed application's version.
    QString version;
    WriteJSONPackets writePacket;
    bool press = false;
    bool press2 = false;
    QString deviceid;

    bool IsBusy() const { return press || press2; }
    // The game-service account; unavailable unless the build simulates one.
    void SetGameSignIn(std::unique_ptr<GameSignIn> signIn) { gameSignIn_ = std::move(signIn); }

    void Awake() override;
    void Update(double dt) override;

    Q_INVOKABLE void WindowOpen() override;
    bool IsPublicEdition() const override { return true; }
    Q_INVOKABLE void PressLogin();
    // A picture of the asset folder by its path there ("Backdrop/2_login_wide.png").
    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }
    Q_INVOKABLE void PressRegister();
    Q_INVOKABLE void PressGoogle();
    Q_INVOKABLE void PressNormal();
    Q_INVOKABLE void PressTestifyPageGo();
    Q_INVOKABLE void PressTestifyDone();

    Routine CheckTestify(bool first);
    Routine CheckAccount();

signals:
    void versionChanged();
    void busyChanged();

private:
    void SetPress(bool on);
    void SetPress2(bool on);
    void LoginDone(int chanel, int result);
    void TakeAccount(const GameAccount& account);
    void SignInFailed();
    void SignInWithGameService();
    void SendLogin(const QString& id, const QString& pass);
    void Show(QQuickItem* item, bool on);
    std::unique_ptr<GameSignIn> gameSignIn_;
    bool dialogWasOpen_ = false;
};

}  // namespace cardroom

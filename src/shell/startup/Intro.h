// The start-up controller of the start screen. Each time the screen loads it
// copies the edition and the build facts into ProjectInfo, sets up the
// platform, points the web root at the live or the test site, reads the
// three server-information pages and has the connection manager connect the
// main channel. A desktop second window and the browser's launch parameter
// sign in at once; the direct-game switch opens the table screen against the
// local Go-Stop rules instead of all of it.
#pragma once

#include "shell/net/WebSocketPacket.h"
#include "shell/startup/ProjectSetting.h"

#include <QPointer>

namespace cardroom {

class URLParameters;

// A packet receiver that reads nothing: the login windows on its screen do.
class Intro : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool security MEMBER security)
    Q_PROPERTY(bool directGoGame MEMBER directGoGame)
    Q_PROPERTY(QQuickItem* webglMobileStarter MEMBER webglMobileStarter)
    Q_PROPERTY(cardroom::ProjectSetting* projSetting MEMBER projSetting)
    Q_PROPERTY(bool isPublic MEMBER isPublic)
    Q_PROPERTY(QString ipCertificateURL MEMBER ipCertificateURL)
public:
    // The certification page on the address-certification server.
    static constexpr const char* kCertificatePath = "/with/ipaddress.php";
    static constexpr double kFirstWait = 0.2;
    static constexpr double kCertificateWait = 1.5;
    static constexpr double kConnectWait = 1.0;
    static constexpr int kTableScene = 2;
    static constexpr int kLobbyScene = 1;
    // The version page gave no version; OK reads it again.
    static constexpr const char* kVersionUnreachable = "서버에 연결할 수 없습니다.\n확인을 누르면 다시 시도합니다.";

    explicit Intro(QQuickItem* parent = nullptr);
    ~Intro() override;

    // Phone and desktop builds send the certification request before the first page.
    bool security = false;
    // Developers: Go-Stop against the local rules, without pages or server.
    bool directGoGame = false;
    // Shown to phone browsers at start.
    QPointer<QQuickItem> webglMobileStarter;
    QPointer<ProjectSetting> projSetting;
    // The public edition.
    bool isPublic = false;
    // The address-certification server ("https://host[:port]").
    QString ipCertificateURL;

    // The first argument of the command line that is no option.
    static void SetCommandLine(const QString& firstArgument);

    void Awake() override;

    void Create();
    Routine ConnectToMainServer();
    Routine ReadRequestServer();
    Routine SendIpCertificate();
    // Orders ProjectInfo.screenSize by ProjectInfo.orientation: the larger
    // side first for landscape, second for portrait.
    static void FixScreenSize();

private:
    Routine StartUp();
    void BrowserLaunch(URLParameters* parameters);
    ProjectSetting* Setting() const;
};

}  // namespace cardroom

// The build profile on the start screen: application and edition names, the
// live and test game-server addresses and web roots, the orientation and the
// server choice. Its values are bound from the run profile in the scene.
#pragma once

#include "engine/Component.h"
#include "shell/state/MyInfo.h"

#include <QPointer>

namespace cardroom {

class ProjectSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString codeName MEMBER codeName)
    Q_PROPERTY(QString serverURL MEMBER serverURL)
    Q_PROPERTY(QString serverTournaURL MEMBER serverTournaURL)
    // QML names begin in lower case.
    Q_PROPERTY(QString wwwRoot MEMBER WWWRoot)
    Q_PROPERTY(QString testServerURL MEMBER testServerURL)
    Q_PROPERTY(QString testServerTournaURL MEMBER testServerTournaURL)
    Q_PROPERTY(QString testWWWRoot MEMBER testWWWRoot)
    // 0 Landscape, 1 Potrait; 0 GameServer, 1 TestServer, 2 LocalServer.
    Q_PROPERTY(int orientation READ OrientationNumber WRITE SetOrientationNumber)
    Q_PROPERTY(int connection READ ConnectionNumber WRITE SetConnectionNumber)
    Q_PROPERTY(bool testMobile MEMBER testMobile)
    Q_PROPERTY(int bundleVersion MEMBER bundleVersion)
public:
    explicit ProjectSetting(QQuickItem* parent = nullptr);
    ~ProjectSetting() override;
    // The profile of the start screen created last.
    static QPointer<ProjectSetting> Instance;

    QString appName;
    QString codeName;
    QString serverURL;
    QString serverTournaURL;  // empty: one channel serves both roles
    QString WWWRoot;          // ends with "/"
    QString testServerURL;
    QString testServerTournaURL;
    QString testWWWRoot;
    Orientation orientation = Orientation::Landscape;
    ConnectWhere connection = ConnectWhere::GameServer;
    bool testMobile = false;
    int bundleVersion = 0;

    // "GameServer", "TestServer", "LocalServer".
    static QString ConnectionName(ConnectWhere where);

    int OrientationNumber() const { return int(orientation); }
    void SetOrientationNumber(int v);
    int ConnectionNumber() const { return int(connection); }
    void SetConnectionNumber(int v);
};

}  // namespace cardroom

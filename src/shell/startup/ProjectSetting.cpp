#include "shell/startup/ProjectSetting.h"

namespace cardroom {

QPointer<ProjectSetting> ProjectSetting::Instance;

ProjectSetting::ProjectSetting(QQuickItem* parent) : Component(parent) {
    Instance = this;
}

ProjectSetting::~ProjectSetting() = default;

QString ProjectSetting::ConnectionName(ConnectWhere where) {
    switch (where) {
        case ConnectWhere::GameServer:
            return QStringLiteral("GameServer");
        case ConnectWhere::TestServer:
            return QStringLiteral("TestServer");
        case ConnectWhere::LocalServer:
            return QStringLiteral("LocalServer");
    }
    return QString();
}

// Numbers outside the enumerations keep the value: the scene can only bind
// what the profile checked, and a stray number must not become a server choice.
void ProjectSetting::SetOrientationNumber(int v) {
    if (v == int(Orientation::Landscape) || v == int(Orientation::Potrait)) orientation = Orientation(v);
}

void ProjectSetting::SetConnectionNumber(int v) {
    if (v >= int(ConnectWhere::GameServer) && v <= int(ConnectWhere::LocalServer)) connection = ConnectWhere(v);
}

}  // namespace cardroom

// What the start-up tests share: the start's calls into the rest of the
// shell recorded instead of made, the process-wide state put back, and the
// platform kind chosen per test.
#pragma once

#include "engine/FrameClock.h"
#include "platform/Device.h"
#include "shell/log/WWWLocated.h"
#include "shell/scene/GAlertBox.h"
#include "shell/startup/StartupServices.h"
#include "shell/startup/URLParameters.h"
#include "shell/state/MyInfo.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace cardroom::test {

struct ConnectCall {
    bool login;
    bool usetourna;
    int nextScene;
    double time;  // frame time of the call
};

// Records the start's main connect instead of making it, and every message
// the alert box shows.
class RecordedServices {
public:
    RecordedServices() {
        StartupServices::Reset();
        auto& s = StartupServices::Instance();
        s.connectToMainServer = [this](bool login, bool usetourna, int next) {
            connects.push_back({login, usetourna, next, FrameClock::Instance().Time()});
            return Done();
        };
        s.setDownloadLinks = [this](const QString& desktop, const QString& mobile) { links << desktop << mobile; };
    }
    ~RecordedServices() { StartupServices::Reset(); }

    // Every message the box shows from now on; a message replaced by another
    // while the box stays open counts too.
    void WatchAlerts(GAlertBox* box) {
        ASSERT_TRUE(box);
        QObject::connect(box, &GAlertBox::stateChanged, box, [this, box] {
            if (!box->IsOpened() || !box->contText) {
                lastAlert_.clear();
                return;
            }
            const QString text = box->contText->property("text").toString();
            if (text != lastAlert_) alerts << text;
            lastAlert_ = text;
        });
    }

    std::vector<ConnectCall> connects;
    QStringList alerts;
    QStringList links;

private:
    static Routine Done() { co_return; }
    QString lastAlert_;
};

// The platform kind for one test; the desktop again afterwards.
class ScopedPlatform {
public:
    explicit ScopedPlatform(PlatformKind kind) { Device::Instance() = Device(kind); }
    ~ScopedPlatform() { Device::Instance() = Device(PlatformKind::Desktop); }
};

// The user and build state as a fresh process has it.
inline void ResetProcessState() {
    MyInfo& me = MyInfo::Instance();
    me.userID.clear();
    me.password.clear();
    me.ip.clear();
    me.startParm.clear();
    me.subWindow = false;
    me.isMobile = false;
    ProjectInfo& project = ProjectInfo::Instance();
    project.isPublic = false;
    project.appName.clear();
    project.codeName.clear();
    project.orientation = Orientation::Landscape;
    project.appVersion = 0;
    project.bundleVersion = 0;
    project.screenSize = {0, 0};
    project.directGame = false;
    project.connectWhere = ConnectWhere::GameServer;
    Device::Instance() = Device(PlatformKind::Desktop);
    static const QString builtInRoot = WWWLocated::root;
    WWWLocated::root = builtInRoot;
    URLParameters::SetPageAddress({});
    URLParameters::SetPassword({});
    URLParameters::Instance()->Request();  // forget an address of an earlier test
}

}  // namespace cardroom::test

// The client's own window (Main.qml) against a stand-in on loopback, driven by
// clicks in real time: the bad-input tests of the whole program share it.
// Only QML errors fail a test here; the components' own lines about dropped
// packets, broken pages or lost connections are what bad input should cause.
#pragma once

#include "StandinProcess.h"
#include "support/SceneDriver.h"

#include "shell/state/MyInfo.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

class QQuickItem;

namespace cardroom {

class WindowHoldem;

namespace test {

class WindowScene : public ::testing::Test {
protected:
    explicit WindowScene(standin::StandinProcess::Setup setup = {}) : standin(std::move(setup)) {}

    void SetUp() override;
    void TearDown() override;

    bool LoadWindow();
    // Frames in real time, as the window runs them, until `done`: the
    // connect and answer time limits count real seconds here.
    bool Pump(const std::function<bool()>& done, int ms = 15000);
    // Frames in real time for `ms`.
    void Wait(int ms);
    size_t Arrived(int id) const;
    bool InLobby() const;
    bool AlertOpen() const;
    // The open alert's text; empty when none is open.
    QString AlertText() const;
    // Closes whatever alerts are open, as a player would.
    void CloseAlerts();
    // Waits for the login window of the start screen.
    bool LoginShown();
    // The login window, filled and sent by clicks.
    void TypeLogin();
    // The server goes away; the panel's button starts again and signs in.
    void CutAndComeBack();

    static bool BuyinOpen();
    // The buy-in of the first room in the poker list's order that `wanted`
    // takes and that lets the player in (a full one says so in an alert).
    void OpenBuyin(const std::function<bool(WindowHoldem*, QQuickItem* row)>& wanted);

    standin::StandinProcess standin;
    SceneDriver d;

private:
    // What a start of the window fills in (the site's version, the player's
    // money and address) is put back, so the next test starts as a new window.
    std::optional<ProjectInfo> savedProject_;
    std::optional<MyInfo> savedMe_;
};

}  // namespace test
}  // namespace cardroom

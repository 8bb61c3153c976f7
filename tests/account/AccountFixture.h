// The lobby with every cashier dialog, the shop and the alert box, the
// dialogs opened from the lobby's dialogs menu, against the stand-in's pages; one stand-in serves the whole program and
// each test signs up its own account. Every message logged is kept, and once all tests have run no password, access
// code or purchase token may be in it or in the stand-in's log.
#pragma once

#include "StandinProcess.h"
#include "shell/state/GameSlot.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

namespace cardroom {

class GameSlot;
class GAlertBox;

namespace test {

// The secrets the tests use; none may appear in a log.
inline const QString kExchangePassword = QStringLiteral("xpw-7731");
inline const QString kAdminCode = QStringLiteral("cr0localadmin15");
inline const QString kHashPrefix = QStringLiteral("cardroom-local-");

class AccountScene : public ::testing::Test {
public:
    static inline QStringList log;  // every message of the program
    static inline std::unique_ptr<standin::StandinProcess> standin;

protected:
    void SetUp() override;
    void TearDown() override;

    // A new account with 100,000 play money, signed in as the user.
    QString SignUp(const QString& holder = QStringLiteral("Hong"));
    // Steps frames in real time until `done` holds; whether it did.
    bool Await(const std::function<bool()>& done, int ms = 5000);
    // Runs frames for `ms` of real time.
    void Settle(int ms);
    // Opens the lobby's dialogs menu and clicks its entry `name`.
    bool ClickMenu(const char* name);
    // The alert box's text once it is open (empty when it stays shut); closes it with OK.
    QString TakeAlert(int ms = 5000);
    // The open confirmation's text, answered with OK.
    QString AcceptConfirm(int ms = 5000);
    bool AlertOpen() const;
    void SetText(const QString& name, const QString& text);
    // The current user's requests of `page` that the stand-in got, in order, as their fields.
    std::vector<nlohmann::ordered_json> Requests(const std::string& page) const;
    // Everyone's requests of `page` since the stand-in's `from`th record: the board pages carry no user id.
    static std::vector<nlohmann::ordered_json> PageRequests(const std::string& page, size_t from);
    static size_t Received() { return standin->Received().size(); }
    bool Shown(const QString& panel);
    // Clicks the close button of a dialog's frame.
    bool ClickClose(const QString& panel);

    SceneDriver d;
    std::unique_ptr<GameSlot> ownSlot;
    QPointer<GameSlot> slot;  // the main channel's table state, the lobby's too
};

}  // namespace test
}  // namespace cardroom

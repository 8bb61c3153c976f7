// What the login screen tests share: a fake of the operator's site on
// 127.0.0.1 that records each request and answers from a script, the
// channels' sends and the screen changes as recorded calls, and clean user,
// build and stored state for every test.
#pragma once

#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <memory>
#include <optional>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace cardroom::test {

class FakeSite : public QObject {
public:
    FakeSite();
    QString Root() const;
    // The next answers of a page, in order; a page without one answers 404.
    void Answer(const QString& page, const QString& body) { answers_[page].append(body); }
    // Request targets as they arrived ("/Registeruser.aspx?id=a&..."), raw.
    QStringList requests;

private:
    void OnData(class QTcpSocket* socket);
    QTcpServer server_;
    QHash<QString, QStringList> answers_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

struct Sent {
    int chanel;
    QString text;
};

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads `body` (QML inside an Item, with the alert box and top message added).
    void Load(const QByteArray& body, QSize size = {1280, 720});
    // Steps frames while letting real time pass, until `done` or `ms`.
    bool WaitFor(const std::function<bool()>& done, int ms = 5000);
    // The texts sent with protocol `id`.
    QList<Sent> SentPackets(int id) const;
    // Everything shown under `rootName` lies inside the window, no text is
    // cut short, and no two named controls overlap; `where` names the case.
    void ExpectFits(const QString& rootName, const std::string& where) const;
    // The five window sizes the client offers.
    static const QList<QSize>& WindowSizes();
    QString AlertText() const;
    bool AlertOpen() const;
    void AlertOk();
    // A login answer as the server writes it.
    static QString LoginAns(int result, const QString& nick = "테스터", int money = 1000000, int coin = 0, int gift = 0,
                            int avata = 3, const QString& data = "0,250000,82,120000,0,0,0,0,5");

    SceneDriver d;
    FakeSite site;
    QList<Sent> sent;
    QList<std::pair<int, bool>> scenes;
    int quits = 0;
    QString platform = "desktop";
    QList<QUrl> opened;
    // Whether the system browser takes what is opened.
    bool browserOpens = true;
    QSet<int> connectedChannels{0};
    std::vector<std::unique_ptr<GameSlot>> channelSlots;

private:
    // The process-wide state as the test found it, put back afterwards.
    std::optional<ProjectInfo> savedProject_;
    std::optional<MyInfo> savedMe_;
};

}  // namespace cardroom::test

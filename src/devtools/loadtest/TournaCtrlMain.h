// The tournament load-test screen's controller: reads the current
// tournament's number, makes the bot rows from their template and connects
// and signs them in one after another. Nothing in the client refers to it.
#pragma once

#include "engine/Component.h"

#include <QQmlComponent>

namespace cardroom {

class TournaCtrl;
struct HttpReply;

// Where the bots go and who they are; the developer program fills it from
// the profile before the screen is made.
struct LoadTestSettings {
    QString webURL;    // the game server the bots connect to
    QString wwwURL;    // the web root of the tournament pages, ending with "/"
    QString idPrefix;  // bot n signs in as the prefix and n
    QString password;  // the bots' shared password; never shown or logged
};

class TournaCtrlMain : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString wwwURL MEMBER wwwURL)
    Q_PROPERTY(QString webURL MEMBER webURL)
    Q_PROPERTY(QQmlComponent* ctrlItemPref MEMBER ctrlItemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQuickItem* userCount MEMBER userCount)
    Q_PROPERTY(int tournaSeq READ TournaSeq NOTIFY sharedChanged)
    Q_PROPERTY(bool allinOn READ AllinOn NOTIFY sharedChanged)
    Q_PROPERTY(int botCount READ BotCount NOTIFY botsChanged)
public:
    static constexpr int kDefaultCount = 8;
    static constexpr double kConnectGapSeconds = 1;

    static LoadTestSettings settings;
    // Shared by every bot: the tournament they play, and whether the all-in
    // switch has been pressed (1; it cannot be switched off).
    static int seq;
    static int allin;

    explicit TournaCtrlMain(QQuickItem* parent = nullptr);

    QString wwwURL;
    QString webURL;
    QPointer<QQmlComponent> ctrlItemPref;
    QPointer<QQuickItem> root;
    QPointer<QQuickItem> userCount;
    QList<QPointer<TournaCtrl>> tournaCtrl;  // in creation order

    int TournaSeq() const { return seq; }
    bool AllinOn() const { return allin == 1; }
    int BotCount() const { return int(tournaCtrl.size()); }

    void Awake() override;
    // Makes as many bots as the count field says, numbered after those made
    // before, and connects them; a count that is no positive number makes
    // none and says so.
    Q_INVOKABLE void PressAllConnect();
    Q_INVOKABLE void PressAllin();
    Q_INVOKABLE void PressTournaInfo();
    Routine ReadTourInfoList();
    // Connects bots [from, to) in order, a second apart, sending each one's login.
    Routine StepConnect(int from, int to, QString url);

signals:
    void sharedChanged();
    void botsChanged();

private:
    void OnTourInfoList(const HttpReply& reply);
};

}  // namespace cardroom

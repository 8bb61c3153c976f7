// The process-wide state: the signed-in user and the channel roles, the
// edition and build facts, the player's table look and sound, and the public
// edition's self-imposed limits. Main thread only.
#pragma once

#include <QString>
#include <utility>

namespace cardroom {

enum class WhereIAm { Lobby = 0, Game = 1 };
enum class ConnectWhere { GameServer = 0, TestServer = 1, LocalServer = 2 };
enum class Orientation { Landscape = 0, Potrait = 1 };

// The table look and sound, stored under "env" and "env_sound".
class EnvInfo {
public:
    int tableColor = 0;
    int cardBackDeck = 0;
    int cardFrontDeck = 0;
    int cardGiveSpeed = 0;
    int sound = 1;  // 1 on, 0 off

    void Save() const;
    void Open();
    void SoundSave() const;
    void SoundOpen();
};

// The public edition's limits, stored per user.
class SelfCare {
public:
    int day = 2;    // 0: 6 hours, 1: 12 hours, 2: 24 hours of play per daily window
    int month = 2;  // monthly purchase limit step 0, 1 or 2
    bool useService = true;

    void SavePrefs() const;
    void LoadPrefs();
    // Opens or checks the daily window of the signed-in user and sets useService.
    void SetUseDayService();
    bool NotPermitShop() const;
    static int DayLimitHours(int day);
};

class MyInfo {
public:
    static MyInfo& Instance();
    static EnvInfo& envInfo();

    QString userID;
    QString userNick;
    QString password;
    QString ip;
    int avatar = 0;
    int manager = 0;
    int nation = 0;
    int degree = 0;
    bool isMobile = false;
    QString startParm;
    bool subWindow = false;
    int chargeAmount = 0;
    int mainChanel = 0;
    int tournaChanel = 1;
    bool tournaEnable = false;
    bool tournaMent = false;
    WhereIAm whereIam = WhereIAm::Lobby;
    QString roomName;
    SelfCare selfCare;
    QString debugMode;
    // The lobby list last opened since this sign-in (-1: none yet): the lobby
    // opens it again when the player comes back from a table.
    int lobbyTab = -1;

    // The one money formatter: "1,234,567", or in the public edition Korean
    // units where one unit of the amount is 1만 ("2억3456만").
    static QString GetMoneyString(double money);
    static QString GetMoneyString(double money, bool publicEdition);
    // The nick as shown: the part before the first "_".
    static QString GetOutputNick(const QString& nick);

private:
    MyInfo() = default;
};

class ProjectInfo {
public:
    static ProjectInfo& Instance();

    bool isPublic = false;
    QString appName;
    QString codeName;
    Orientation orientation = Orientation::Landscape;
    float appVersion = 0;
    float bundleVersion = 0;
    std::pair<float, float> screenSize{0, 0};
    bool directGame = false;
    ConnectWhere connectWhere = ConnectWhere::GameServer;

    QString GetPrefKey(const QString& key) const { return appName + QLatin1Char('_') + key; }
    bool HasPrefKey(const QString& key) const;

private:
    ProjectInfo() = default;
};

}  // namespace cardroom

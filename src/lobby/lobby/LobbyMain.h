// The lobby screen's controller: the user's nick, money, avatar and flag, the
// lobby's first requests on arrival, the tabs of game-list windows, the
// dialogs menu and the lobby's own packets (money, win rate, attendance,
// quit commands).
#pragma once

// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/net/WebSocketPacket.h"
#include "shell/packs/AssetDir.h"
#include "shell/windows/WindowBase.h"

#include <QQmlListProperty>
#include <functional>

namespace cardroom {

class GameSlot;

class LobbyMain : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* userNickText MEMBER userNickText)
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* saveText MEMBER saveText)
    Q_PROPERTY(QQuickItem* winText MEMBER winText)
    Q_PROPERTY(QQuickItem* presentText MEMBER presentText)
    Q_PROPERTY(QQuickItem* avataImg MEMBER avataImg)
    Q_PROPERTY(QQuickItem* flagImg MEMBER flagImg)
    Q_PROPERTY(QQuickItem* reConnectTournaServer MEMBER reConnectTournaServer)
    Q_PROPERTY(QQuickItem* bannerPanel MEMBER bannerPanel)
    Q_PROPERTY(QQuickItem* messageMark MEMBER messageMark)
    Q_PROPERTY(int selectorType MEMBER selectorType)
    Q_PROPERTY(QQmlListProperty<cardroom::WindowBase> selectorWindow READ SelectorWindows)
    Q_PROPERTY(QQmlListProperty<QQuickItem> jackpotText READ JackpotTexts)
    Q_PROPERTY(int startWindowIndex MEMBER startWindowIndex)
    Q_PROPERTY(QString userInfoAttrib MEMBER userInfoAttrib)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool useAvatarFlag MEMBER useAvatarFlag CONSTANT)
    Q_PROPERTY(bool isPublic READ IsPublic CONSTANT)
public:
    enum class DialogSelect {
        None = 0,
        Setup = 1,
        Charge = 2,
        Outcome = 3,
        PointChange = 4,
        QnA = 5,
        Notice = 6,
        GiftTo = 7,
        HallOfFame = 8,
        MyChildren = 9,
        MyMessage = 10,
        GameLog = 11,
        Events = 12,
        Shop = 13,
        Banner = 14,
        Receipt = 15,
    };
    Q_ENUM(DialogSelect)

    // Opens an account dialog; false when no such dialog is built. The
    // account module fills it; the remove-user dialog of the operators too.
    using DialogOpener = std::function<bool(DialogSelect dlg, GameSlot* gameSlot)>;
    static inline DialogOpener dialogOpener;
    static inline std::function<void()> forceOutOpener;
    // Flags beside avatars, from the profile (start-up sets it).
    static inline bool profileUseAvatarFlag = true;
    bool RestorableTab(int s) const;

    static constexpr double kJackpotSeconds = 10;

    explicit LobbyMain(QQuickItem* parent = nullptr);

    QPointer<QQuickItem> userNickText, moneyText, saveText, winText, presentText;
    QPointer<QQuickItem> avataImg, flagImg;
    QPointer<QQuickItem> reConnectTournaServer;
    QPointer<QQuickItem> bannerPanel;
    QPointer<QQuickItem> messageMark;
    int selectorType = 0;
    QList<WindowBase*> selectorWindow;
    QList<QQuickItem*> jackpotText;
    int startWindowIndex = 0;
    QString userInfoAttrib;
    QPointer<GameSlot> gameSlot;
    double updateTimer2 = 0;
    int index = 0;
    int counter = 0;
    bool useAvatarFlag = profileUseAvatarFlag;

    static bool IsPublic();
    QQmlListProperty<WindowBase> SelectorWindows() { return {this, &selectorWindow}; }
    QQmlListProperty<QQuickItem> JackpotTexts() { return {this, &jackpotText}; }

    void Start() override;
    void Update(double dt) override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    Q_INVOKABLE void PressSetSelector(int s);
    // A picture of the asset folder by its path there ("Backdrop/0_lobby_wide.png").
    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }
    Q_INVOKABLE void PressExit();
    Q_INVOKABLE void PressDialog(int dlg);
    Q_INVOKABLE void PressSetupDlg() { PressDialog(int(DialogSelect::Setup)); }
    Q_INVOKABLE void PressChargeDlg() { PressDialog(int(DialogSelect::Charge)); }
    Q_INVOKABLE void PressOutcomeDlg() { PressDialog(int(DialogSelect::Outcome)); }
    Q_INVOKABLE void PressPointChange() { PressDialog(int(DialogSelect::PointChange)); }
    Q_INVOKABLE void PressQnADlg() { PressDialog(int(DialogSelect::QnA)); }
    Q_INVOKABLE void PressNoticeDlg() { PressDialog(int(DialogSelect::Notice)); }
    Q_INVOKABLE void PressGiftTo() { PressDialog(int(DialogSelect::GiftTo)); }
    Q_INVOKABLE void PressHallOfFameDlg() { PressDialog(int(DialogSelect::HallOfFame)); }
    Q_INVOKABLE void PressMyChildrenDlg() { PressDialog(int(DialogSelect::MyChildren)); }
    Q_INVOKABLE void PressMyMessage() { PressDialog(int(DialogSelect::MyMessage)); }
    Q_INVOKABLE void PressGameLogDlg() { PressDialog(int(DialogSelect::GameLog)); }
    Q_INVOKABLE void PressEventsDlg() { PressDialog(int(DialogSelect::Events)); }
    Q_INVOKABLE void PressShop() { PressDialog(int(DialogSelect::Shop)); }
    Q_INVOKABLE void PressBanner() { PressDialog(int(DialogSelect::Banner)); }
    Q_INVOKABLE void PressReceipt() { PressDialog(int(DialogSelect::Receipt)); }

    // Started on the lobby; the message dialogs start it again.
    Routine CheckNewMessage();
    Q_INVOKABLE void SetupDone();

    // The win-rate text of packet 32's "wins,losses,games", or nothing when
    // the text does not hold three numbers.
    static std::optional<QString> WinText(const QString& str, const QString& userInfoAttrib);

    // The header's money and saved money, as the lobby's GameSlot holds them.
    void ShowMoney();

private:
    void Send(const std::string& text) const;
    void OpenMessages();
    void OnWindowClosed();
    Routine ReconnectTourna();

    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
    bool switching_ = false;  // the tabs close their windows themselves
};

}  // namespace cardroom

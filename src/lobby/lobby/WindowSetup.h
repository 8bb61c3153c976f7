// The lobby's settings window: table colour, card front and card back (four
// choices each), avatar and flag. Nothing is kept until OK, which stores the
// table look on the device, the avatar and flag in the user's state and
// tells the server; then the lobby shows the new avatar.
#pragma once

#include "engine/Component.h"
#include "engine/ItemPath.h"
// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/widgets/TabButton.h"

#include <QQmlComponent>
#include <functional>

namespace cardroom {

class WindowSetup : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tableColor MEMBER tableColor)
    Q_PROPERTY(QQuickItem* frontCard MEMBER frontCard)
    Q_PROPERTY(QQuickItem* backCard MEMBER backCard)
    Q_PROPERTY(QQmlComponent* avataPref MEMBER avataPref)
    Q_PROPERTY(QQuickItem* avataRoot MEMBER avataRoot)
    Q_PROPERTY(QQmlComponent* flagPref MEMBER flagPref)
    Q_PROPERTY(QQuickItem* flagRoot MEMBER flagRoot)
    Q_PROPERTY(cardroom::TabButton* tabButton MEMBER tabButton)
    Q_PROPERTY(QQuickItem* windowRoot MEMBER windowRoot)
    Q_PROPERTY(QString tablePack MEMBER tablePack)
    Q_PROPERTY(QStringList frontPacks MEMBER frontPacks)
    Q_PROPERTY(int frontSprite MEMBER frontSprite)
    Q_PROPERTY(QString backPack MEMBER backPack)
public:
    using SetupDoneCallBack = std::function<void()>;
    static constexpr int kOptions = 4;
    using Component::Component;

    QPointer<QQuickItem> tableColor, frontCard, backCard;
    QPointer<QQmlComponent> avataPref, flagPref;
    QPointer<QQuickItem> avataRoot, flagRoot;
    QPointer<TabButton> tabButton;
    QPointer<QQuickItem> windowRoot;
    int selectTable = 0, selectFront = 0, selectBack = 0, selectAvata = 0, selectFlag = 0;
    QList<QPointer<QQuickItem>> avatas, flags;
    SetupDoneCallBack setupDoneCallBack;
    // The pictures of the options, put on each option's child "Picture":
    // felt n, card `frontSprite` of front pack n, back n.
    QString tablePack;
    QStringList frontPacks;
    int frontSprite = 0;
    QString backPack;

    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressOk();
    Q_INVOKABLE void PressTableColor(int n);
    Q_INVOKABLE void PressFrontColor(int n);
    Q_INVOKABLE void PressBackColor(int n);
    Q_INVOKABLE void PressAvatar(int n);
    Q_INVOKABLE void PressFlags(int n);
    void SetTableColor();
    void SetCardFront();
    void SetBackFront();
    void SetAvata();
    void SetFlags();

private:
    QQuickItem* Panel() const { return FirstChild(this); }
    QList<QQuickItem*> Options(QQuickItem* row) const;
    void ShowOptionPictures();
    void WireRow(QQuickItem* row, void (WindowSetup::*press)(int));
    QList<QPointer<QQuickItem>> MakeButtons(const QString& pack, QQmlComponent* pref, QQuickItem* root,
                                            void (WindowSetup::*press)(int));
    QPointer<QObject> optionContext_;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom

// The table's chat line: the player types a line and sends it to the table
// (65) while seated; a toggle switches the chat balloons of the table off
// and on for the whole process.
//
// Scene: the child "ChatRoot" (shown once the player holds a seat) holds the
// line; `chatFieldGL` is the browser build's field, `chatFieldNormal` every
// other build's; `chatPanel` is hidden while chat is off.
#pragma once

#include "engine/Component.h"
#include "poker/dealer/DealerRoles.h"
#include "poker/side/ChatBox.h"
#include "protocol/WriteJSONPackets.h"

namespace cardroom {

class GameSlot;

class ChatCtrl : public cardroom::Component, public DealerChat {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chatButton MEMBER chatButton)
    Q_PROPERTY(QQuickItem* chatButtonText MEMBER chatButtonText)
    Q_PROPERTY(QQuickItem* chatFieldNormal MEMBER chatFieldNormal)
    Q_PROPERTY(QQuickItem* chatFieldGL MEMBER chatFieldGL)
    Q_PROPERTY(QQuickItem* chatPanel MEMBER chatPanel)
    Q_PROPERTY(cardroom::ChatBox* chatBox MEMBER chatBox NOTIFY chatBoxChanged)
    Q_PROPERTY(bool chatOn READ ChatOn NOTIFY chatChanged)
public:
    // Received chat is shown on the seats only while this is set (all tables).
    static inline bool chat = true;
    static constexpr double kClearSeconds = 0.2;

    using Component::Component;

    QPointer<QQuickItem> chatButton, chatButtonText, chatFieldNormal, chatFieldGL, chatPanel;
    QPointer<ChatBox> chatBox;  // the quick phrases, may be absent
    QPointer<GameSlot> gameSlot;
    QPointer<QQuickItem> root;
    int index = 0;

    void Awake() override;
    void Update(double dt) override;

    // Binds the line, and its quick phrases, to channel `index`.
    void Create(int index) override;
    Q_INVOKABLE void PressSend();
    Q_INVOKABLE void PressSendGL();
    Q_INVOKABLE void InputValueChanged();
    Q_INVOKABLE void PressChatEnable();

    bool ChatOn() const override { return chat; }

signals:
    void chatChanged();
    void chatBoxChanged();

private:
    static bool IsBrowser();
    // Sends a line that holds more than white space.
    void Send(const QString& text);
    Routine ClearFields();

    WriteJSONPackets writePackets;
};

}  // namespace cardroom

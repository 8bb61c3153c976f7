/*
 * Takes a line from one of two text fields, drops it when blank, and passes it to the table's
 * channel as a chat packet. Create has to run first: without the game slot it looks up, Update and
 * Send return at once. PressSend, PressSendGL and InputValueChanged share Send but differ in
 * clearing: the first two empty the field at once, the last through ClearFields after a short
 * wait.
 */
#include "poker/side/ChatCtrl.h"

#include "engine/Input.h"
#include "poker/TableChannel.h"
#include "poker/side/ChatBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/GameSlot.h"

#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcChat, "chat")

bool ChatCtrl::IsBrowser() {
    // The platform hook may be unset; that counts as not being in a browser.
    const auto& platform = ShellHooks::Instance().platform;
    return platform && platform() == QLatin1String("browser");
}

void ChatCtrl::Awake() {
    root = Child(u"ChatRoot");
    if (root) root->setVisible(false);
    if (chatButtonText) SetText(chatButtonText, chat ? QStringLiteral("채팅끄기") : QStringLiteral("채팅켜기"));
    if (chatPanel) chatPanel->setVisible(chat);
    const bool browser = IsBrowser();
    if (chatFieldGL) chatFieldGL->setVisible(browser);
    if (chatFieldNormal) chatFieldNormal->setVisible(!browser);
}

void ChatCtrl::Create(int index_) {
    index = index_;
    gameSlot = TableGameSlot(index);
    if (chatBox) chatBox->Create(index);
}

void ChatCtrl::Update(double) {
    if (!gameSlot || gameSlot->slot < 0) return;
    if (root && !root->isVisible()) root->setVisible(true);
    const Input& in = Input::Instance();
    if (!in.KeyDown(Qt::Key_Return) && !in.KeyDown(Qt::Key_Enter)) return;
    // In the browser Enter sends the line; elsewhere it just moves the focus into the field, and
    // not while chat is off.
    if (IsBrowser())
        PressSendGL();
    else if (chatFieldNormal && chat)
        chatFieldNormal->forceActiveFocus();
}

void ChatCtrl::Send(const QString& text) {
    if (text.trimmed().isEmpty() || !gameSlot) return;
    TableSend(index, QString::fromStdString(
                         writePackets.WRITE_PT_GAME_CHAT_ROOM(std::int16_t(gameSlot->slot), text.toStdString())));
}

void ChatCtrl::PressSend() {
    if (chatFieldNormal) {
        Send(Text(chatFieldNormal));
        SetText(chatFieldNormal, QString());
    }
    if (IsBrowser()) PressSendGL();
}

void ChatCtrl::PressSendGL() {
    if (!chatFieldGL) return;
    Send(Text(chatFieldGL));
    SetText(chatFieldGL, QString());
}

void ChatCtrl::InputValueChanged() {
    if (!chatFieldNormal) return;
    const QString text = Text(chatFieldNormal);
    qCInfo(lcChat).noquote() << "ChatSend:" << text;
    Send(text);
    StartRoutine(ClearFields());
}

Routine ChatCtrl::ClearFields() {
    co_await Seconds{kClearSeconds};
    if (chatFieldNormal) SetText(chatFieldNormal, QString());
    if (chatFieldGL) SetText(chatFieldGL, QString());
}

void ChatCtrl::PressChatEnable() {
    // `chat` is static, so a ChatCtrl that awakes later starts with the state chosen here.
    chat = !chat;
    if (chatButtonText) SetText(chatButtonText, chat ? QStringLiteral("채팅끄기") : QStringLiteral("채팅켜기"));
    if (chatPanel) chatPanel->setVisible(chat);
    emit chatChanged();
}

}  // namespace cardroom

// The quick-chat box: one button per line of a phrase file ("Chat/" and
// `chatBoxTxt`); a press sends the phrase to the table and closes the box.
#pragma once

#include "engine/Component.h"
#include "protocol/WriteJSONPackets.h"

#include <QQmlComponent>

namespace cardroom {

class ChatBox : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QString chatBoxTxt MEMBER chatBoxTxt)
public:
    using Component::Component;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> itemPref;  // a button with `required property string phrase`
    QString chatBoxTxt;
    int index = 0;

    void Start() override;
    // Phrases go out on channel `index` with that channel's seat.
    void Create(int index) { this->index = index; }
    Q_INVOKABLE void WindowOpne();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressSend(const QString& data);
    QStringList Phrases() const { return phrases_; }

private:
    QStringList phrases_;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom

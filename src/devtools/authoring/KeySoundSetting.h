// Gives every button of the screen a click sound, or takes them all away.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class KeySoundSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool addkeyListener MEMBER addkeyListener)
    Q_PROPERTY(QString click READ ClickEntry WRITE SetClick)
public:
    using Component::Component;
    // Buttons without a KeyButtonListener get one first.
    bool addkeyListener = true;
    QUrl click;

    QString ClickEntry() const { return click.toString(); }
    void SetClick(const QString& entry);

    // Every KeyButtonListener of the screen gets `click`.
    Q_INVOKABLE void SetClickSound();
    // Every button's KeyButtonListener is removed.
    Q_INVOKABLE void DeleteClickSound();
};

}  // namespace cardroom

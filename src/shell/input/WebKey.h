// One key of the on-screen keyboard, placed inside its button (the parent
// item, whose `text` is the key's label and whose `clicked` presses it).
#pragma once

#include "engine/Component.h"

#include <QColor>

namespace cardroom {

class WebKey : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KeyType type MEMBER type)
    Q_PROPERTY(QString eng MEMBER eng)
    Q_PROPERTY(QString shiftEng MEMBER shiftEng)
    Q_PROPERTY(QString kor MEMBER kor)
    Q_PROPERTY(QString shiftKor MEMBER shiftKor)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QColor tint READ Tint NOTIFY tintChanged)
public:
    // Normal: a letter with four values. Digit, Specail: types its label.
    // Contrl: "back", "space", "return", "newline", or the mode keys
    // "한영", "shift" and "123".
    enum KeyType { Normal = 0, Digit = 1, Specail = 2, Contrl = 3 };
    Q_ENUM(KeyType)

    using Component::Component;

    KeyType type = Normal;
    QString eng, shiftEng, kor, shiftKor;
    // 0: the letter page, 1: the digit-and-symbol page.
    int index = 0;

    QQuickItem* Button() const { return parentItem(); }
    QString Label() const;
    void SetLabel(const QString& text);
    QColor Tint() const { return tint_; }
    void SetTint(QColor c);

    void Awake() override;

signals:
    void pressed(cardroom::WebKey* key);
    void tintChanged();

private slots:
    void OnClicked() { emit pressed(this); }

private:
    QColor tint_{Qt::white};
};

}  // namespace cardroom

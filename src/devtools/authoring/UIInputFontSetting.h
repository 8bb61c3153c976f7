// Replaces the screen's plain input fields by rich-text ones made from a
// template, removes the old ones and sets the rich fields' font.
#pragma once

#include "engine/Component.h"

#include <QQmlComponent>

namespace cardroom {

class UIInputFontSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* inputFieldPref MEMBER inputFieldPref)
    Q_PROPERTY(QString inputFieldFont MEMBER inputFieldFont)
public:
    using Component::Component;
    QPointer<QQmlComponent> inputFieldPref;
    // Font family of the rich-text input fields.
    QString inputFieldFont;

    // Each plain field is copied into a rich one in its place (name, shown
    // state, geometry, echo mode, read-only flag, length limit, placeholder),
    // then the plain fields are destroyed.
    Q_INVOKABLE void ChangeInputField();
    Q_INVOKABLE void DeleteOldInputFields();
    Q_INVOKABLE void ChangeInputFieldFonts();
};

}  // namespace cardroom

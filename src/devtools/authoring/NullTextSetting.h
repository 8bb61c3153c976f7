// Finds the texts of the screen that have no font of their own and gives
// them one; sets the text size of the rich-text input fields.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class NullTextSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString setFont MEMBER setFont)
    Q_PROPERTY(QString fontAsset MEMBER fontAsset)
    Q_PROPERTY(int fontSize MEMBER fontSize)
public:
    using Component::Component;
    // Font families: of the plain texts, and of the rich ones.
    QString setFont;
    QString fontAsset;
    // Pixel size of the rich-text input fields' texts.
    int fontSize = 0;

    // Reports the path of every plain, then every rich text without a font.
    Q_INVOKABLE void FindNullFont();
    // Each text without a font gets `setFont` (plain) or `fontAsset` (rich).
    Q_INVOKABLE void SettingFont();
    // As SettingFont, for every text.
    Q_INVOKABLE void SettingForceFont();
    Q_INVOKABLE void SettingInputFontSize();

    // The names of `tr` and of up to four ancestors, outermost first, each
    // followed by "/".
    static QString GetParentName(const QQuickItem* tr);

private:
    enum class Mode { Find, Missing, Force };
    void Walk(Mode mode);
};

}  // namespace cardroom

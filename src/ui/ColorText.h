// Colour tags for labels. Screen texts mark coloured runs as
// <color=#FEF2B6>Min</color> (the value may be quoted, #RGB, #RRGGBB or
// #RRGGBBAA); ToStyled turns such a text into Qt's StyledText and escapes
// everything else, so only a well-formed colour tag ever becomes markup.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace cardroom {

class ColorText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The StyledText for a tagged text. Unclosed tags close at the end; a
    // closing tag with nothing open, and any other '<', '>' or '&', shows as
    // written. The entities &lt; &gt; &amp; (what Escape writes) stay literal
    // characters, so an escaped value shows exactly as it was.
    static QString ToStyled(const QString& tagged);

    // A value to be put into a tagged text: it shows as itself and can never
    // open or close a tag.
    static QString Escape(const QString& value);

    Q_INVOKABLE QString toStyled(const QString& tagged) const { return ToStyled(tagged); }
    Q_INVOKABLE QString escape(const QString& value) const { return Escape(value); }
};

}  // namespace cardroom

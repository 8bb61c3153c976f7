// What a bad-input test counts as a fault among the messages logged: a QML
// error (a property of an undefined value, a broken binding). The
// components' own lines about dropped packets or lost connections are not.
#pragma once

#include <QStringList>

namespace cardroom::test {

inline QStringList ScriptErrors(const QStringList& messages) {
    QStringList out;
    for (const QString& m : messages)
        if (m.contains(QLatin1String(".qml:")) || m.contains(QLatin1String("TypeError")) ||
            m.contains(QLatin1String("ReferenceError")))
            out << m;
    return out;
}

}  // namespace cardroom::test

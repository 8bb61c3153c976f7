// Which table the table screen holds: the Go-Stop table when the game kind
// of channel 0 is Go-Stop or the direct game is on, else the poker table.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace cardroom {

class TableKind : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static bool IsGostop();
    Q_INVOKABLE bool isGostop() const { return IsGostop(); }
    // A picture of the asset folder by its path there ("Felt/0_green.png").
    Q_INVOKABLE QUrl asset(const QString& entry) const;
    // True the first time a newcomer's note (`note`, "hint_match") is asked
    // for on this device, false from then on: the note is told once.
    Q_INVOKABLE bool firstTime(const QString& note) const;
    static QString NoteKey(const QString& note);
};

}  // namespace cardroom

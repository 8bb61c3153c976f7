// Reading the operator's plain-text replies and the amount fields. Every
// split goes through ReplyFields, whose reads are bounds-checked and optional.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace cardroom {

// The records of a log reply: every piece before a separator. The piece
// after the last one is dropped, so a reply without a closing separator
// gives no records.
QStringList SplitRecords(const QString& reply, QChar separator = QLatin1Char('#'));

class ReplyFields {
public:
    ReplyFields(const QString& text, QChar separator) : parts_(text.split(separator)) {}
    int Count() const { return int(parts_.size()); }
    std::optional<QString> Text(int index) const;
    std::optional<int> Int(int index) const;

private:
    QStringList parts_;
};

// A 32-bit whole number written as plain digits with an optional leading
// "-"; nothing else (no blanks, no "+", no commas).
std::optional<int> ReadWhole(QStringView text);
// The same with every "," removed first: the deposit and withdrawal fields.
std::optional<int> ReadCommaAmount(const QString& text);
QString WithoutCommas(QString text);
// Digits grouped by commas, whatever the edition: what an amount field
// shows and reads back.
QString GroupDigits(qint64 amount);

}  // namespace cardroom

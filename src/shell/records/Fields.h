// Reading delimited texts from outside (packets, web replies, stored lists).
// Every parser splits through Fields, whose reads are bounds-checked and
// answer "absent" for a missing field or one that is not a number, and every
// number is read by the one rule below.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace cardroom {

// A whole number: an optional "-" and digits, within 32 bits. Blanks around
// it are ignored; nothing else is taken ("+5", "1,000", "12.7" and "" are not
// whole numbers).
std::optional<int> ReadWhole(QStringView text);
// An amount: a whole number as above, optionally followed by "." and digits
// ("12.5"). No exponent, no infinity.
std::optional<double> ReadAmount(QStringView text);

// The pieces of one delimited text, read by position.
class Fields {
public:
    Fields() = default;
    Fields(const QString& text, QChar separator) : pieces_(text.split(separator)) {}
    Fields(const QString& text, const QString& separator) : pieces_(text.split(separator)) {}
    explicit Fields(QStringList pieces) : pieces_(std::move(pieces)) {}

    int Count() const { return int(pieces_.size()); }
    std::optional<QString> Text(int i) const;
    std::optional<int> Int(int i) const;
    std::optional<double> Amount(int i) const;
    const QStringList& Pieces() const { return pieces_; }

private:
    QStringList pieces_;
};

// The records of a reply in which each record is closed by `separator`: the
// piece after the last separator is no record and is dropped, so a reply
// without a closing separator gives none.
QStringList ClosedRecords(const QString& reply, QChar separator);
QStringList ClosedRecords(const QString& reply, const QString& separator);

}  // namespace cardroom

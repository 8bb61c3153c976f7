// The operator's notices carry a little emphasis of their own: bold, colour
// and line breaks. Everything else they hold is text. OperatorStyled escapes
// the whole text first and then turns only those tags back into Qt's
// StyledText, so an image, a link or any other markup shows as written and
// fetches nothing.
#pragma once

#include <QString>

namespace cardroom {

// Tags taken, in any letter case: <b> </b>, <br> <br/> <br />,
// <color=V> </color> and <font color=V> </font>, V being "#RGB", "#RRGGBB" or
// a colour name, quoted or not. Unclosed tags close at the end; a closing tag
// with nothing of its kind open shows as written. A line end becomes <br>.
QString OperatorStyled(const QString& text);
// The same text without its tags, for places that show one plain line (a
// list row, a title): a line break becomes a blank.
QString OperatorPlain(const QString& text);

}  // namespace cardroom

// The web root under which every page of the operator's site is addressed.
// Main thread only.
#pragma once

#include <QString>

namespace cardroom {

class WWWLocated {
public:
    // Until start-up sets the profile's root: a local site, so that nothing
    // leaves the machine before a profile says where to go.
    static inline QString root = QStringLiteral("http://127.0.0.1:8800/www2/");
    static inline QString language = QStringLiteral("kor");

    // The root followed by `str` unchanged (the page name with its query).
    static QString MakeURL(const QString& str) { return root + str; }
    static void SetRoot(const QString& str) { root = str; }
};

}  // namespace cardroom

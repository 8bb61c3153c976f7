// The text form of the second set's writer: "{", then every key on a line of
// its own, a line feed and two spaces before it and a comma after all but the
// last, then a line feed and "}".
#pragma once

#include "protocol/clientv2/Messages.h"

#include <string>
#include <string_view>

namespace cardroom::ClientV2 {

class IndentedObject {
public:
    // Opens the object with "protocol" as its first key.
    explicit IndentedObject(SProtocol protocol);

    void Add(std::string_view key, Short value);
    void Add(std::string_view key, Int value);
    // NaN and the infinities go out as the texts "NaN", "Infinity" and "-Infinity".
    void Add(std::string_view key, Double value);
    // An absent text goes out as null; bytes that are not UTF-8 become U+FFFD.
    void Add(std::string_view key, const String& value);

    std::string Finish() &&;

private:
    void BeginKey(std::string_view key);
    std::string text_ = "{";
};

// A finite double in its shortest form that reads back to the same value, the
// same in every locale: fixed from 1E-04 up to below 1E+15, else exponent form
// ("1E+20", "1.5E-07"), and ".0" appended when there is neither point nor exponent.
std::string FormatDouble(double value);

}  // namespace cardroom::ClientV2

// A received text seen as one JSON object: its top-level keys and their values.
// Nested objects and arrays are skipped while parsing, never built, so deep
// nesting costs neither stack nor memory beyond the text.
#pragma once

#include "protocol/clientv2/Messages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace cardroom::ClientV2 {

class FlatObject {
public:
    struct Null {};
    // A number with a fraction or an exponent, with its token as it stood in the text.
    struct Float {
        double value;
        std::string token;
    };
    struct Text {
        std::string text;
    };
    // A nested object or array: present, but of no field type.
    struct Container {};
    using Value = std::variant<Null, bool, std::int64_t, std::uint64_t, Float, Text, Container>;

    // Empty unless the whole text is one JSON object in valid UTF-8 with nothing after it.
    static std::optional<FlatObject> Parse(std::string_view text);

    // The key's value, the later one when the key is given twice; null when absent.
    const Value* Find(std::string_view key) const;

private:
    friend class FlatObjectBuilder;
    std::map<std::string, Value, std::less<>> values_;
};

// A value converted to a field's type: false when it does not convert or does
// not fit. JSON null gives the field's default (0, 0.0, no text).
bool ConvertValue(const FlatObject::Value& value, Short& out);
bool ConvertValue(const FlatObject::Value& value, Int& out);
bool ConvertValue(const FlatObject::Value& value, Double& out);
bool ConvertValue(const FlatObject::Value& value, String& out);

}  // namespace cardroom::ClientV2

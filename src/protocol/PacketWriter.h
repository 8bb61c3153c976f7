// Builds one packet text in the wire's compact form: "protocol" first, then
// the keys in the order they are added. The generated writers use it, and so
// do the screens that build a packet by hand.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cardroom {

class PacketWriter {
public:
    // A key already quoted with its leading comma and colon (`,"slot":`),
    // as the generated writers spell them at compile time.
    struct Key {
        std::string_view quoted;
    };

    explicit PacketWriter(std::int32_t protocol);

    // Hand-built packets name their keys plainly.
    PacketWriter& Short(std::string_view key, std::int16_t value) { return Short(Quote(key), value); }
    PacketWriter& Int(std::string_view key, std::int32_t value) { return Int(Quote(key), value); }
    PacketWriter& Float(std::string_view key, float value) { return Float(Quote(key), value); }
    PacketWriter& Double(std::string_view key, double value) { return Double(Quote(key), value); }
    PacketWriter& Text(std::string_view key, std::string_view value) { return Text(Quote(key), value); }

    // A short is exact; an int goes through the nearest float; a double is
    // narrowed to a float. Texts are escaped; every other byte goes unchanged.
    PacketWriter& Short(Key key, std::int16_t value);
    PacketWriter& Int(Key key, std::int32_t value);
    PacketWriter& Float(Key key, float value);
    PacketWriter& Double(Key key, double value);
    PacketWriter& Text(Key key, std::string_view value);
    PacketWriter& Shorts(Key key, std::span<const std::int16_t> values);
    PacketWriter& Ints(Key key, std::span<const std::int32_t> values);

    // Closes the object and hands over the text; the writer is spent.
    std::string Finish();

private:
    Key Quote(std::string_view key);

    std::string out_;
    std::string quotedKey_;
};

// Appends `text` as a JSON string: quotes, backslashes and control
// characters escaped, everything else (Korean included) unchanged.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace cardroom

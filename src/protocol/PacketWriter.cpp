#include "protocol/PacketWriter.h"

#include <charconv>

#include "protocol/WireNumber.h"

namespace cardroom {

PacketWriter::PacketWriter(std::int32_t protocol) {
    out_.reserve(256);
    out_ += "{\"protocol\":";
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, protocol);
    out_.append(buf, result.ptr);
}

PacketWriter::Key PacketWriter::Quote(std::string_view key) {
    quotedKey_.assign(1, ',');
    AppendJsonString(quotedKey_, key);
    quotedKey_ += ':';
    return Key{quotedKey_};
}

PacketWriter& PacketWriter::Short(Key key, std::int16_t value) {
    out_ += key.quoted;
    char buf[8];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, result.ptr);
    return *this;
}

PacketWriter& PacketWriter::Int(Key key, std::int32_t value) {
    out_ += key.quoted;
    wire::AppendNumber(out_, static_cast<float>(value));
    return *this;
}

PacketWriter& PacketWriter::Float(Key key, float value) {
    out_ += key.quoted;
    wire::AppendNumber(out_, value);
    return *this;
}

PacketWriter& PacketWriter::Double(Key key, double value) {
    out_ += key.quoted;
    wire::AppendNumber(out_, wire::Narrow(value));
    return *this;
}

PacketWriter& PacketWriter::Text(Key key, std::string_view value) {
    out_ += key.quoted;
    AppendJsonString(out_, value);
    return *this;
}

PacketWriter& PacketWriter::Shorts(Key key, std::span<const std::int16_t> values) {
    out_ += key.quoted;
    out_ += '[';
    char buf[8];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out_ += ',';
        const auto result = std::to_chars(buf, buf + sizeof buf, values[i]);
        out_.append(buf, result.ptr);
    }
    out_ += ']';
    return *this;
}

PacketWriter& PacketWriter::Ints(Key key, std::span<const std::int32_t> values) {
    out_ += key.quoted;
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out_ += ',';
        wire::AppendNumber(out_, static_cast<float>(values[i]));
    }
    out_ += ']';
    return *this;
}

std::string PacketWriter::Finish() {
    out_ += '}';
    return std::move(out_);
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // start of the run not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

}  // namespace cardroom

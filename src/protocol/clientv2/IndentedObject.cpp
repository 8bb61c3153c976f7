/*
 * Builds the message by appending to one string that starts as "{". The constructor writes
 * "protocol", each Add goes through BeginKey for the separator and the quoted key and then appends
 * its value, and Finish closes the object and moves the string out, so nothing may be added after
 * it. Keys are neither sorted nor checked for duplicates: the order of Add calls is the wire
 * order.
 */
#include "protocol/clientv2/IndentedObject.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cardroom::ClientV2 {

namespace {

std::string Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

IndentedObject::IndentedObject(SProtocol protocol) {
    Add("protocol", static_cast<Int>(protocol));
}

void IndentedObject::BeginKey(std::string_view key) {
    // A length of 1 means only "{" is there, so the first key gets no comma before it.
    if (text_.size() > 1) text_ += ',';
    text_ += "\n  ";
    text_ += Quote(key);
    text_ += ": ";
}

void IndentedObject::Add(std::string_view key, Short value) {
    Add(key, static_cast<Int>(value));
}

void IndentedObject::Add(std::string_view key, Int value) {
    BeginKey(key);
    text_ += std::to_string(value);
}

void IndentedObject::Add(std::string_view key, Double value) {
    BeginKey(key);
    if (std::isnan(value))
        text_ += "\"NaN\"";
    else if (std::isinf(value))
        text_ += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    else
        text_ += FormatDouble(value);
}

void IndentedObject::Add(std::string_view key, const String& value) {
    BeginKey(key);
    text_ += value ? Quote(*value) : "null";
}

std::string IndentedObject::Finish() && {
    text_ += "\n}";
    return std::move(text_);
}

std::string FormatDouble(double value) {
    char buffer[64];
    auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, scientific.ptr);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The exponent is tested before the fixed form is made, so 1e300 never has to fit the buffer
    // as 301 digits. 1.5e-07 has exponent -7 and leaves here as "1.5E-07"; 100 has exponent 2 and
    // becomes "100.0" below.
    if (value != 0 && (exponent < -4 || exponent >= 15)) {
        text[e] = 'E';
        return text;
    }
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    text.assign(buffer, fixed.ptr);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace cardroom::ClientV2

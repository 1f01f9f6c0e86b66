/*
 * Encodes each value as JSON text at the moment it is made. Numbers and strings become finished
 * fragments, and arrays and objects only join fragments with commas, so nothing is escaped a
 * second time.
 */
#include "platform/json.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none of
  // them is accepted as a first byte.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Comes before any further byte is read, so a sequence cut off at the end of the text gives 0
  // and nothing is read past it.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string JsonValue::number(double n) {
  if (!std::isfinite(n)) return "null";
  char buf[400];  // room for the widest double in fixed notation
  std::snprintf(buf, sizeof buf, "%.4f", n);
  std::string out = buf;
  // The decimal point stops the trimming, so zeros of the whole part stay: 100.0000 becomes "100."
  // and then "100", and 2.5000 becomes "2.5". A tiny negative such as -0.00001 prints as -0.0000,
  // shrinks to "-0" and ends as "0".
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  if (out == "-0") out = "0";
  return out;
}

std::string JsonValue::string(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = utf8Length(s, i);
    if (n == 0) {
      out += "\\ufffd";
      // Skips one byte only, so a good character after a bad byte is kept: the bytes C3 41 give
      // one replacement and then A.
      ++i;
      continue;
    }
    if (n == 1) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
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
          if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
          } else {
            out += static_cast<char>(c);
          }
      }
    } else {
      out.append(s.substr(i, n));
    }
    i += n;
  }
  return out + "\"";
}

JsonValue JsonValue::array(const std::vector<JsonValue>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ",";
    out += items[i].text();
  }
  return JsonValue(Raw{out + "]"});
}

// Keys are not compared with earlier ones, so the caller must keep them unique.
JsonObject& JsonObject::add(std::string_view key, const JsonValue& value) {
  if (!members_.empty()) members_ += ",";
  members_ += JsonValue::string(key) + ":" + value.text();
  return *this;
}

}  // namespace platform

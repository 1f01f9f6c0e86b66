#pragma once
// A tiny JSON writer for object dumps. A JsonValue holds already-encoded text and can only be made by
// the constructors below, so whatever is written is valid JSON: strings are escaped (invalid UTF-8
// becomes U+FFFD), numbers carry at most 4 decimals, and a non-finite number is written as null.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonValue {
 public:
  static JsonValue null() { return JsonValue(Raw{"null"}); }
  static JsonValue array(const std::vector<JsonValue>& items);
  static JsonValue array(std::initializer_list<JsonValue> items) {
    return array(std::vector<JsonValue>(items));
  }

  JsonValue(bool b) : text_(b ? "true" : "false") {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonValue(T n) : text_(std::to_string(n)) {}
  template <std::floating_point T>
  JsonValue(T n) : text_(number(static_cast<double>(n))) {}
  JsonValue(std::string_view s) : text_(string(s)) {}
  JsonValue(const std::string& s) : text_(string(s)) {}
  JsonValue(const char* s) : text_(string(s)) {}

  const std::string& text() const { return text_; }

 private:
  struct Raw {
    std::string text;
  };
  explicit JsonValue(Raw raw) : text_(std::move(raw.text)) {}
  static std::string number(double n);
  static std::string string(std::string_view s);
  friend class JsonObject;

  std::string text_;
};

// Members in the order they are added.
class JsonObject {
 public:
  JsonObject& add(std::string_view key, const JsonValue& value);
  std::string text() const { return "{" + members_ + "}"; }
  JsonValue value() const { return JsonValue(JsonValue::Raw{text()}); }

 private:
  std::string members_;
};

}  // namespace platform

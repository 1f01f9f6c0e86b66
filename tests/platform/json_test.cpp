/*
 * Checks the exact text that JsonValue and JsonObject produce, from single values to nested arrays
 * and objects.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::JsonObject;
using platform::JsonValue;

TEST(Json, EncodesScalars) {
  struct Case {
    JsonValue value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {true, "true"},
      {false, "false"},
      {JsonValue::null(), "null"},
      {42, "42"},
      {-7LL, "-7"},
      {3.0, "3"},
      {0.5f, "0.5"},
      {-1.25, "-1.25"},
      {1.0 / 3, "0.3333"},
      {2.00006, "2.0001"},
      {-0.00001, "0"},
      {1234567.0, "1234567"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {"plain", "\"plain\""},
      {std::string("q\"b\\s/"), "\"q\\\"b\\\\s/\""},
      {"a\nb\tc\r\x01\x7f", "\"a\\nb\\tc\\r\\u0001\\u007f\""},
      {"Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac \xf0\x9f\x8f\xa0",
       "\"Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac \xf0\x9f\x8f\xa0\""},
      // Stray continuation byte, truncated sequence, overlong form, surrogate.
      {"a\x80z \xe2\x82 \xc0\xaf \xed\xa0\x80",
       "\"a\\ufffdz \\ufffd\\ufffd \\ufffd\\ufffd \\ufffd\\ufffd\\ufffd\""},
      {std::string_view("nul\0in", 6), "\"nul\\u0000in\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.text(), c.text);
}

TEST(Json, BuildsArraysAndObjectsInOrder) {
  EXPECT_EQ(JsonValue::array({}).text(), "[]");
  EXPECT_EQ(JsonValue::array({1.5f, -2, "x", JsonValue::null()}).text(), "[1.5,-2,\"x\",null]");
  JsonObject inner;
  inner.add("k", 1);
  JsonObject outer;
  // Members keep the order of the add() calls, z before a, and keys are escaped like values.
  outer.add("z", "last?").add("a", JsonValue::array({inner.value()})).add("we\"ird", false);
  EXPECT_EQ(outer.text(), "{\"z\":\"last?\",\"a\":[{\"k\":1}],\"we\\\"ird\":false}");
  EXPECT_EQ(JsonObject().text(), "{}");
}

}  // namespace

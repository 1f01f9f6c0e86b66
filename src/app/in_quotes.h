#pragma once
// Text from a command line or script, quoted for a one-line message. Control characters are written
// as \xNN, so a message never carries a raw line break, escape sequence or terminal bell.
#include <string>
#include <string_view>

namespace app {

std::string inQuotes(std::string_view text);

}  // namespace app

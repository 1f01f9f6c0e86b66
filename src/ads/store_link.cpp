/*
 * Builds store links, escaping each byte of the identifier outside the unreserved URL characters.
 */
#include "ads/store_link.h"

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep the table index within 0 to 15: a space, 0x20, gives "%20", and 0xC3 gives
  // "%C3".
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string StoreDetailsLink(std::string_view applicationId) {
  return std::string(kStoreDetailsLink) + "?id=" + PercentEncode(applicationId);
}

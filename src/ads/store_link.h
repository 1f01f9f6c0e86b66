#pragma once
// Links into the device's app store for an application identifier. The identifier is
// percent-encoded, so whatever a scene puts there stays the value of `id` and cannot add to or
// change the address.
#include <string>
#include <string_view>

inline constexpr std::string_view kStoreDetailsLink = "market://details";

std::string PercentEncode(std::string_view text);
// kStoreDetailsLink + "?id=" + the encoded identifier.
std::string StoreDetailsLink(std::string_view applicationId);

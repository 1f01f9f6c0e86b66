#include "platform/app_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/log.h"

extern char** environ;

namespace platform {
namespace {

// Why `url` may not be opened, or nothing when it may.
std::optional<std::string> refusal(std::string_view url) {
  if (url.empty()) return "no address";
  // Only printable ASCII: a valid address is percent-encoded, and this keeps spaces, control characters
  // and look-alike letters out of what reaches the opener.
  if (std::any_of(url.begin(), url.end(), [](char c) { return c <= ' ' || c > '~'; }))
    return "it contains a space, control or non-ASCII character";
  for (std::string_view scheme : {"https://", "market://"}) {
    if (!url.starts_with(scheme)) continue;
    if (url.size() == scheme.size()) return "nothing follows " + std::string(scheme);
    return std::nullopt;
  }
  return "only https:// and market:// addresses may be opened";
}

// The address as it may appear in a log line: anything unprintable is shown as \xNN.
std::string printable(std::string_view url) {
  std::string text;
  for (const char c : url) {
    if (c >= ' ' && c <= '~' && c != '\\') {
      text += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      text += escaped;
    }
  }
  return text;
}

}  // namespace

AppServices::~AppServices() {
  reapOpeners();
}

bool AppServices::openUrl(std::string_view url) {
  if (const auto reason = refusal(url)) {
    log::error("openUrl: refused \"" + printable(url) + "\" (" + *reason + ")");
    return false;
  }
  openedUrls_.emplace_back(url);
  if (recording_) return true;

  reapOpeners();
  std::string program = "xdg-open";
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ); error != 0) {
    log::error("openUrl: could not start xdg-open for \"" + argument + "\" (" + std::strerror(error) + ")");
    return false;
  }
  openers_.push_back(pid);
  return true;
}

void AppServices::reapOpeners() {
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void AppServices::vibrate() {
  ++vibrationCount_;
  if (onVibrate_) onVibrate_();
}

std::string AppServices::defaultPlatform() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__linux__)
  return "Linux";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Unknown";
#endif
}

}  // namespace platform

#include "app/startup_time.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

std::optional<double> secondsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return std::nullopt;
  // The command name (field 2) may hold blanks and parentheses; fields after it are plain.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22)
      std::from_chars(field.data(), field.data() + field.size(), startTicks);  // starttime, ticks after boot
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (startTicks == 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - double(startTicks) / double(ticksPerSecond);
}

}  // namespace app

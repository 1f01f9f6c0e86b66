// libFuzzer harness: any bytes as a replay script. The parser must give steps or one
// "FILE:LINE: ..." message. The shipped scene names are registered here without content: the parser
// checks names only, and the fuzz build leaves the scenes themselves out.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/script.h"
#include "platform/scene_registry.h"

namespace {
const bool registered = [] {
  for (const char* name : {"0-Main Menu", "1-Selection", "2-Kitchen", "3-Bedroom", "5-House Exterior",
                           "7-Living Room", "Sandbox"})
    platform::scenes::add(name, [](platform::World&) {});
  return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed =
      app::script::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.script");
  if (const auto* error = std::get_if<std::string>(&parsed); error && !error->starts_with("fuzz.script:"))
    std::abort();
  return registered ? 0 : 1;
}

// Helper program of the settings store's kill test: opens the store at argv[1] and, frame after frame,
// raises "counter" and "counter again" to the next value and commits. Each value is printed (and
// flushed) only once its commit has returned, so whatever the killer read was committed.
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_crash_writer FILE\n");
    return 2;
  }
  auto store = platform::SettingsStore::open(argv[1]);
  if (!store->persistent()) return 3;
  for (int value = store->getInt("counter") + 1;; ++value) {
    store->setInt("counter", value);
    store->setInt("counter again", value);
    store->commitFrame();
    std::printf("%d\n", value);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

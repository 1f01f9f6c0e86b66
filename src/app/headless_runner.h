#pragma once
// The headless run: a world at fixed 1/60 s frames that loads the start scene and plays a replay
// script (or runs for --seconds), writing its whole record to `out`, one line each:
//   log: TEXT      an information line of the log (error-level lines read "error: TEXT")
//   scene: NAME    a scene finished building and started
//   obj: {JSON}    an object dump (see object_dump.h)
// While it runs, the log goes only to `out` (the stderr echo is off). The options are expected to
// be valid (parseOptions, and a registered scene).
#include "app/line_sink.h"
#include "app/options.h"
#include "app/script.h"

namespace app {

// The exit code (exit_codes.h): ok, or unresolved when some @NAME could not be found.
int runHeadless(const Options& options, const script::Script* script, const LineSink& out);

}  // namespace app

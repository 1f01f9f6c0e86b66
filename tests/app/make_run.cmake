# Runs what `make run` runs on a machine without a display: scripts/run-game with DISPLAY and
# WAYLAND_DISPLAY unset, from a folder of its own (as make runs it from the top of the tree), with
# ARGS as make's $(ARGS). The headless demo must play to its end in the hall and write its
# screenshot where it says.
set(work "${CMAKE_CURRENT_BINARY_DIR}/make-run/${NAME}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${RUN_GAME} ${PLAYHOUSE} ${args}
  WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "run-game exited ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(REGEX MATCH "(^|\n)error: [^\n]*" error_line "${out}")
if(error_line)
  message(FATAL_ERROR "the demo reported an error:${error_line}\nstdout:\n${out}")
endif()
foreach(e "run-game: no display found; playing the headless demo"
          "scene: 1-Lobby"
          "\"path\":\"BenchTop/Point1/Ball\""
          "run-game: screenshot written to out/demo.png")
  string(FIND "${out}" "${e}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "missing in the demo's output: ${e}\nstdout:\n${out}")
  endif()
endforeach()
# The screenshot is a PNG of the hall, not of the loading screen the demo used to stop on.
file(READ "${work}/out/demo.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "out/demo.png is not a PNG file")
endif()
string(REGEX MATCHALL "scene: [^\n]*" scenes "${out}")
list(GET scenes -1 last_scene)
if(NOT last_scene STREQUAL "scene: 1-Lobby")
  message(FATAL_ERROR "the demo ended in '${last_scene}', not in the hall\nstdout:\n${out}")
endif()

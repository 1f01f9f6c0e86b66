# Runs SCRIPT, then AGAIN on the same data folder, as a game quit and started again: the object dumps
# AGAIN writes must be those SCRIPT wrote last (after its last scene line).
set(data_dir "${CMAKE_CURRENT_BINARY_DIR}/replay-data/twice-${NAME}")
file(REMOVE_RECURSE "${data_dir}")
foreach(run SCRIPT AGAIN)
  file(STRINGS ${${run}} first_line LIMIT_COUNT 1)
  string(REGEX REPLACE "^# scene: " "" scene "${first_line}")
  execute_process(COMMAND ${PLAYHOUSE} --headless --scene ${scene} --script ${${run}} --data-dir ${data_dir}
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)error: ")
    message(FATAL_ERROR "${${run}}: exit ${rc}\n${out}")
  endif()
  string(FIND "\n${out}" "\nscene: " last_scene REVERSE)
  string(SUBSTRING "\n${out}" ${last_scene} -1 tail)
  string(REGEX MATCHALL "obj: [^\n]*" dumps_${run} "${tail}")
endforeach()
if(NOT dumps_SCRIPT OR NOT dumps_SCRIPT STREQUAL dumps_AGAIN)
  message(FATAL_ERROR "after the restart:\n${dumps_AGAIN}\nleft:\n${dumps_SCRIPT}")
endif()

# The writer that the settings store's kill test starts and kills with SIGKILL.
add_executable(settings_crash_writer tests/platform/settings_crash_writer.cpp)
target_link_libraries(settings_crash_writer PRIVATE playhouse_platform)
target_compile_definitions(playhouse_tests PRIVATE PLAYHOUSE_SETTINGS_CRASH_WRITER="$<TARGET_FILE:settings_crash_writer>")
add_dependencies(playhouse_tests settings_crash_writer)

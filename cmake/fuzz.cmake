# The fuzz build (preset "fuzz", clang): libFuzzer harnesses of the parsers that read outside input,
# each a ctest that runs a few seconds from its corpus in tests/fuzz/corpus/NAME. Only the parsers are
# instrumented; what they call besides is one plain library built at -O0, so the build stays short.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz build needs clang (cmake --preset fuzz)")
endif()
set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -g)

# The sources each harness checks, instrumented.
set(FUZZ_TARGETS script ad_config sound_definition svg_loading)
set(FUZZ_script_SOURCES src/app/script.cpp src/app/numbers.cpp src/app/in_quotes.cpp)
set(FUZZ_ad_config_SOURCES src/platform/ads/ad_config_file.cpp src/platform/ads/ad_config.cpp
                           src/core/families_config.cpp)
set(FUZZ_sound_definition_SOURCES src/platform/audio/sound_definition.cpp)
set(FUZZ_svg_loading_SOURCES src/platform/gfx/internal/raster_cache.cpp)

set(FUZZ_INSTRUMENTED "")
foreach(name ${FUZZ_TARGETS})
  list(APPEND FUZZ_INSTRUMENTED ${FUZZ_${name}_SOURCES})
endforeach()
list(TRANSFORM FUZZ_INSTRUMENTED PREPEND "${CMAKE_SOURCE_DIR}/")

add_library(fuzz_parsers OBJECT ${FUZZ_INSTRUMENTED})
target_include_directories(fuzz_parsers PUBLIC src ${BULLET_INCLUDE_DIRS})
target_compile_options(fuzz_parsers PRIVATE ${FUZZ_FLAGS})
target_link_libraries(fuzz_parsers PUBLIC PkgConfig::SDL2 PkgConfig::RSVG)

# What the parsers call besides, for the linker to take from (a static library: scenes do not register
# themselves, and unreached files stay out). The parsers reach no play-world code.
file(GLOB_RECURSE FUZZ_REST_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp src/core/*.cpp src/ui/*.cpp
  src/shell/*.cpp src/ads/*.cpp src/scenes/*.cpp src/app/*.cpp)
list(REMOVE_ITEM FUZZ_REST_SOURCES "${CMAKE_SOURCE_DIR}/src/app/main.cpp" ${FUZZ_INSTRUMENTED})
add_library(fuzz_rest STATIC ${FUZZ_REST_SOURCES})
target_include_directories(fuzz_rest PUBLIC src ${BULLET_INCLUDE_DIRS})
target_compile_definitions(fuzz_rest PUBLIC PLAYHOUSE_ASSET_DIR="${PLAYHOUSE_ASSET_DIR}")
target_compile_options(fuzz_rest PRIVATE -O0 -g0)
target_link_libraries(fuzz_rest PUBLIC PkgConfig::SDL2 PkgConfig::RSVG PkgConfig::SQLITE box2d::box2d glm::glm
  ${BULLET_LIBRARIES})

enable_testing()
foreach(name ${FUZZ_TARGETS})
  add_executable(${name}_fuzzer tests/fuzz/${name}_fuzzer.cpp)
  target_compile_options(${name}_fuzzer PRIVATE ${FUZZ_FLAGS})
  target_link_options(${name}_fuzzer PRIVATE ${FUZZ_FLAGS})
  target_link_libraries(${name}_fuzzer PRIVATE fuzz_parsers fuzz_rest)
  # New inputs go to a scratch folder; the kept corpus is only read.
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/new-corpus/${name})
  add_test(NAME fuzz.${name}
    COMMAND sh -c "rm -rf '${scratch}' && mkdir -p '${scratch}' && exec \"$0\" \"$@\"" $<TARGET_FILE:${name}_fuzzer>
      -max_total_time=5 -seed=1 -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1
      ${scratch} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120)
endforeach()

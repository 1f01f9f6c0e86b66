# The Debian package as a user gets it: built by CPack from this build, unpacked into a scratch root
# (dpkg -x, no root needed), its desktop entry followed to the installed binary, which opens its window
# and plays a scene headless from the package's own assets and keeps its settings in the XDG data folder. Its control
# fields carry the version and a dependency for every library the binary links; lintian reports no
# errors and the AppStream metainfo validates.
# Variables: CPACK, BUILD (the build folder), WORK (scratch), VERSION, PREFIX (the package's install
# prefix), SCREENSHOT (the build's screenshot of SCREENSHOT_SCENE at SCREENSHOT_SIZE).

cmake_minimum_required(VERSION 3.25)

function(run)
  cmake_parse_arguments(R "" "RESULT;OUT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${R_COMMAND} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(R_RESULT)
    set(${R_RESULT} "${rc}" PARENT_SCOPE)
  elseif(NOT rc EQUAL 0)
    list(JOIN R_COMMAND " " shown)
    message(FATAL_ERROR "'${shown}' failed (${rc}):\n${out}\n${err}")
  endif()
  if(R_OUT)
    set(${R_OUT} "${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

foreach(tool dpkg-deb readelf ldd dpkg-query lintian appstreamcli)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
run(COMMAND ${CPACK} -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}/cpack")
file(GLOB debs "${WORK}/cpack/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK}/cpack, found: ${debs}")
endif()
set(deb "${debs}")

# Control fields.
run(COMMAND dpkg-deb -f "${deb}" Version OUT version)
string(STRIP "${version}" version)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "package version '${version}', expected '${VERSION}'")
endif()
run(COMMAND dpkg-deb -f "${deb}" Depends OUT depends)
string(REGEX REPLACE "\\([^)]*\\)" "" depends "${depends}")
string(REGEX REPLACE "[ \n]" "" depends "${depends}")
string(REPLACE "," ";" depends "${depends}")

set(root "${WORK}/root")
run(COMMAND dpkg -x "${deb}" "${root}")

# The desktop entry: in the games' categories, with an icon at every size, starting the binary.
set(desktop "${root}${PREFIX}/share/applications/playhouse.desktop")
file(STRINGS "${desktop}" entry)
set(exec "")
set(categories "")
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(exec "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Categories=(.*)$")
    set(categories "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(category Game KidsGame)
  if(NOT categories MATCHES "(^|;)${category};")
    message(FATAL_ERROR "${desktop}: Categories '${categories}' lacks ${category}")
  endif()
endforeach()
set(game "${root}${PREFIX}/games/${exec}")
if(exec STREQUAL "" OR NOT EXISTS "${game}" OR IS_DIRECTORY "${game}")
  message(FATAL_ERROR "${desktop}: Exec '${exec}' is not a program of the package (${game})")
endif()
foreach(file icons/hicolor/16x16/apps/playhouse.png icons/hicolor/32x32/apps/playhouse.png
        icons/hicolor/48x48/apps/playhouse.png icons/hicolor/256x256/apps/playhouse.png
        icons/hicolor/scalable/apps/playhouse.svg man/man6/playhouse.6.gz)
  if(NOT EXISTS "${root}${PREFIX}/share/${file}")
    message(FATAL_ERROR "the package has no share/${file}")
  endif()
endforeach()

# What the menu starts: the entry's command opens the window (SDL's dummy driver here) and draws.
run(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    "PLAYHOUSE_ASSETS=${root}${PREFIX}/share/playhouse" "XDG_DATA_HOME=${WORK}/xdg-window"
    "${game}" --exit-after-first-frame OUT out)
if(NOT out MATCHES "first frame shown")
  message(FATAL_ERROR "the desktop entry's command drew no frame:\n${out}")
endif()

run(COMMAND "${game}" --version OUT shown)
if(NOT shown STREQUAL "playhouse ${VERSION}\n")
  message(FATAL_ERROR "installed --version printed '${shown}', expected 'playhouse ${VERSION}'")
endif()

# Headless from the package's assets (a missing sprite, sound or font would exit 4), settings in
# $XDG_DATA_HOME/playhouse, the same frame as the build tree's binary draws.
set(play --headless --scene ${SCREENSHOT_SCENE} --seconds 2 --size ${SCREENSHOT_SIZE})
run(COMMAND ${CMAKE_COMMAND} -E env "PLAYHOUSE_ASSETS=${root}${PREFIX}/share/playhouse" "XDG_DATA_HOME=${WORK}/xdg"
    "${game}" ${play} --screenshot "${WORK}/installed.png" OUT out)
if(NOT EXISTS "${WORK}/xdg/playhouse/settings.db")
  message(FATAL_ERROR "the installed game kept no settings in \$XDG_DATA_HOME/playhouse:\n${out}")
endif()
file(SHA256 "${WORK}/installed.png" installed_frame)
file(SHA256 "${SCREENSHOT}" build_frame)
if(NOT installed_frame STREQUAL build_frame)
  message(FATAL_ERROR "the installed game drew ${SCREENSHOT_SCENE} differently: ${WORK}/installed.png, ${SCREENSHOT}")
endif()
# Without the override it reads the compiled-in folder, never the build tree's assets (unless the
# package is installed on this machine, the folder is not there).
if(NOT EXISTS "${PREFIX}/share/playhouse")
  run(COMMAND ${CMAKE_COMMAND} -E env --unset=PLAYHOUSE_ASSETS "XDG_DATA_HOME=${WORK}/xdg" "${game}" ${play}
      RESULT rc OUT out)
  if(NOT rc EQUAL 4 OR NOT out MATCHES "${PREFIX}/share/playhouse/")
    message(FATAL_ERROR "without PLAYHOUSE_ASSETS the installed game should miss ${PREFIX}/share/playhouse (exit 4), got ${rc}:\n${out}")
  endif()
endif()

# Every library the binary needs directly comes from a package named in Depends.
run(COMMAND readelf -d "${game}" OUT dynamic)
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
run(COMMAND ldd "${game}" OUT resolved)
string(REPLACE "\n" ";" resolved "${resolved}")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE "Shared library: \\[(.+)\\]" "\\1" soname "${entry}")
  set(path "")
  foreach(line IN LISTS resolved)
    if(line MATCHES "^[ \t]*([^ ]+) => ([^ ]+)" AND CMAKE_MATCH_1 STREQUAL soname)
      set(path "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(path STREQUAL "")
    message(FATAL_ERROR "ldd does not resolve ${soname}:\n${resolved}")
  endif()
  run(COMMAND dpkg-query -S "${path}" RESULT rc OUT owner)
  if(NOT rc EQUAL 0)
    # merged /usr: dpkg knows the file under /lib or /usr/lib, whichever the package ships
    string(REGEX REPLACE "^/usr/lib/" "/lib/" other "${path}")
    if(other STREQUAL path)
      string(REGEX REPLACE "^/lib/" "/usr/lib/" other "${path}")
    endif()
    run(COMMAND dpkg-query -S "${other}" OUT owner)
  endif()
  string(REGEX REPLACE "^([^:,]+).*" "\\1" owner "${owner}")
  if(NOT owner IN_LIST depends)
    message(FATAL_ERROR "${soname} comes from ${owner}, which Depends (${depends}) does not name")
  endif()
endforeach()
if(NOT "fonts-dejavu-core" IN_LIST depends)
  message(FATAL_ERROR "Depends (${depends}) lacks the font package fonts-dejavu-core")
endif()

run(COMMAND appstreamcli validate --no-net "${root}${PREFIX}/share/metainfo/com.playhouse.pretendplay.metainfo.xml")
run(COMMAND lintian --fail-on error "${deb}" OUT report)
message(STATUS "lintian:\n${report}")

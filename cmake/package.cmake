# The Debian package (`make package`, CPack): the game in /usr/games with its assets in
# /usr/share/playhouse, a desktop entry, hicolor icons rendered from the game's own house icon,
# AppStream metainfo with a screenshot made by the headless runner, and a manual page from --help. Only the regular (non-sanitizer)
# build packages; tests/app/deb_package.cmake installs the package into a scratch root and plays it.
if(PLAYHOUSE_SANITIZE)
  return()
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin (scripts/install-deps)

# Where the package puts things. The installed binary carries the asset folder compiled in, so it
# needs no build tree; $PLAYHOUSE_ASSETS still overrides it (the install test points it into the
# scratch root).
set(PLAYHOUSE_PACKAGE_PREFIX "/usr" CACHE STRING "Install prefix of the Debian package")
set(PLAYHOUSE_INSTALLED_ASSET_DIR "${PLAYHOUSE_PACKAGE_PREFIX}/share/playhouse")
# AppStream wants the screenshot as a web address; the package carries the picture itself in
# share/playhouse/screenshots for publishing there.
set(PLAYHOUSE_SCREENSHOT_URL "https://playhouse.example/screenshots/playhouse-kitchen-${PROJECT_VERSION}.png"
    CACHE STRING "Web address the AppStream metainfo gives for the screenshot")
set(PLAYHOUSE_PACKAGE_MAINTAINER "Playhouse maintainers <maintainers@playhouse.example>"
    CACHE STRING "Maintainer field of the Debian package")

# The same program as `playhouse`, linked once more with the installed asset folder (as CMake
# relinks for an install RPATH); the build tree's binary keeps reading the source tree's assets.
add_executable(playhouse_installed src/app/main.cpp)
target_compile_definitions(playhouse_installed PRIVATE PLAYHOUSE_INSTALLED_ASSETS="${PLAYHOUSE_INSTALLED_ASSET_DIR}")
target_link_libraries(playhouse_installed PRIVATE playhouse_app playhouse_game playhouse_platform)
set_target_properties(playhouse_installed PROPERTIES OUTPUT_NAME playhouse
                      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/installed")

set(package_data "${CMAKE_BINARY_DIR}/package-data")
set(icon_svg "${CMAKE_SOURCE_DIR}/assets/sprites/shell/icon_lobby.svg")
set(PLAYHOUSE_ICON_SIZES 16 24 32 48 64 128 256)
set(package_outputs "")
foreach(size ${PLAYHOUSE_ICON_SIZES})
  set(png "${package_data}/icons/${size}x${size}/playhouse.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${package_data}/icons/${size}x${size}"
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o "${png}" "${icon_svg}"
    DEPENDS "${icon_svg}" VERBATIM)
  list(APPEND package_outputs "${png}")
  install(FILES "${png}" DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${icon_svg}" DESTINATION share/icons/hicolor/scalable/apps RENAME playhouse.svg)

# The kitchen on a first launch, as the headless runner draws it (fresh settings every time).
set(PLAYHOUSE_SCREENSHOT_SCENE 2-Kitchen)
set(PLAYHOUSE_SCREENSHOT_WIDTH 1280)
set(PLAYHOUSE_SCREENSHOT_HEIGHT 720)
set(screenshot "${package_data}/screenshots/kitchen.png")
add_custom_command(OUTPUT "${screenshot}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${package_data}/settings"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${package_data}/screenshots"
  COMMAND sh -c "\"$0\" \"$@\" >/dev/null" $<TARGET_FILE:playhouse> --headless --scene ${PLAYHOUSE_SCREENSHOT_SCENE}
          --seconds 2 --data-dir "${package_data}/settings"
          --size ${PLAYHOUSE_SCREENSHOT_WIDTH}x${PLAYHOUSE_SCREENSHOT_HEIGHT} --screenshot "${screenshot}"
  DEPENDS playhouse VERBATIM)
list(APPEND package_outputs "${screenshot}")
install(FILES "${screenshot}" DESTINATION share/playhouse/screenshots)

configure_file(packaging/playhouse.metainfo.xml.in "${package_data}/com.playhouse.pretendplay.metainfo.xml" @ONLY)
configure_file(packaging/changelog.in "${package_data}/changelog" @ONLY)
# Debian wants the changelog compressed at the highest level and without a time stamp.
add_custom_command(OUTPUT "${package_data}/changelog.gz"
  COMMAND gzip -9nkf "${package_data}/changelog"
  DEPENDS "${package_data}/changelog" VERBATIM)
list(APPEND package_outputs "${package_data}/changelog.gz")
# The manual page, written from --help (cmake/manpage.cmake).
add_custom_command(OUTPUT "${package_data}/playhouse.6.gz"
  COMMAND ${CMAKE_COMMAND} -DPLAYHOUSE=$<TARGET_FILE:playhouse> -DOUT=${package_data}/playhouse.6
          -P "${CMAKE_SOURCE_DIR}/cmake/manpage.cmake"
  COMMAND gzip -9nf "${package_data}/playhouse.6"
  DEPENDS playhouse "${CMAKE_SOURCE_DIR}/cmake/manpage.cmake" VERBATIM)
list(APPEND package_outputs "${package_data}/playhouse.6.gz")
install(FILES "${package_data}/playhouse.6.gz" DESTINATION share/man/man6)
add_custom_target(package_data ALL DEPENDS ${package_outputs})

install(TARGETS playhouse_installed RUNTIME DESTINATION games)
install(DIRECTORY assets/ DESTINATION share/playhouse PATTERN "*.md" EXCLUDE)
install(FILES packaging/playhouse.desktop DESTINATION share/applications)
install(FILES "${package_data}/com.playhouse.pretendplay.metainfo.xml" DESTINATION share/metainfo)
install(FILES packaging/copyright "${package_data}/changelog.gz" DESTINATION share/doc/playhouse)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME playhouse)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${PLAYHOUSE_PACKAGE_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pretend-play game for young children")
# CPack puts the summary on the synopsis line and indents the lines of the long description.
set(CPACK_PACKAGE_DESCRIPTION "Playhouse is a pretend-play game for young children on touch screens: rooms
of a house to pan with a finger, things to drag, cupboards and switches to
tap, a family to feed and dress, and a games hub with bird shooting, darts,
fishing, billiards and a claw machine. It plays with a mouse or a touch
screen.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLAYHOUSE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from what the binary links (dpkg-shlibdeps); the font is read as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Installs the package into a scratch root, plays the installed binary there and runs lintian.
add_test(NAME package.deb_installs_and_plays
  COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
          -DWORK=${CMAKE_BINARY_DIR}/package-test -DVERSION=${PROJECT_VERSION} -DSCREENSHOT=${screenshot}
          -DSCREENSHOT_SCENE=${PLAYHOUSE_SCREENSHOT_SCENE}
          -DSCREENSHOT_SIZE=${PLAYHOUSE_SCREENSHOT_WIDTH}x${PLAYHOUSE_SCREENSHOT_HEIGHT}
          -DPREFIX=${PLAYHOUSE_PACKAGE_PREFIX}
          -P ${CMAKE_SOURCE_DIR}/tests/app/deb_package.cmake)
set_tests_properties(package.deb_installs_and_plays PROPERTIES TIMEOUT 300)

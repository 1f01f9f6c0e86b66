# Writes the manual page playhouse(6) from the program's own --help and --version, so the page never
# drifts from the options. Variables: PLAYHOUSE (the binary), OUT (the page, uncompressed).
execute_process(COMMAND "${PLAYHOUSE}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
execute_process(COMMAND "${PLAYHOUSE}" --version OUTPUT_VARIABLE version RESULT_VARIABLE rc2)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "${PLAYHOUSE} --help / --version failed")
endif()
string(REGEX REPLACE "^playhouse ([^\n]*)\n$" "\\1" version "${version}")

# troff: backslashes doubled, minus signs as \-, and no line may start with a control character.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  string(REPLACE "<semicolon>" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(page ".TH PLAYHOUSE 6 \"\" \"playhouse ${version}\" \"Games\"
.SH NAME
playhouse \\- pretend\\-play game for young children
.SH SYNOPSIS
.B playhouse
[\\fIoptions\\fR]
.SH DESCRIPTION
Playhouse is a pretend\\-play game for young children: rooms of a house to pan with a finger, things
to drag, cupboards and switches to tap, a family to feed and dress, and a games hub of mini\\-games.
It plays with a mouse or a touch screen; Escape is the back key. Without options it opens a window
on the main menu.
.SH OPTIONS
")
# Semicolons would split the lines as a CMake list: carried as "<semicolon>" until written.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(section options)
foreach(line IN LISTS lines)
  if(line STREQUAL "exit codes:")
    string(APPEND page ".SH \"EXIT STATUS\"\n")
    set(section codes)
  elseif(line MATCHES "^  ([^ ]+( [A-Zx]+)?)  +(.*)$")
    roff("${CMAKE_MATCH_1}" term)
    roff("${CMAKE_MATCH_3}" meaning)
    string(APPEND page ".TP\n.B ${term}\n${meaning}\n")
  endif()
endforeach()
string(APPEND page ".SH ENVIRONMENT
.TP
.B PLAYHOUSE_ASSETS
the folder of the game's sprites and sounds, in place of the one the game was installed with
.TP
.B XDG_DATA_HOME
the settings live in \\fI$XDG_DATA_HOME/playhouse/settings.db\\fR (by default
\\fI~/.local/share/playhouse\\fR), unless \\fB\\-\\-data\\-dir\\fR names another folder
")
file(WRITE "${OUT}" "${page}")

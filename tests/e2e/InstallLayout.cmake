# End-to-end: `cmake --install` into a scratch prefix lays the game out as a Linux desktop
# expects (program, data under share, menu entry, metainfo that validates, hicolor icons, manual
# page), and the installed game finds its data by itself and runs.
# Inputs: BUILD (the build folder), WORK (a scratch directory).
file(REMOVE_RECURSE "${WORK}")
set(PREFIX "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(APP cz.quillmoor.kestrany)
set(expected
    bin/kestrany
    share/kestrany/data/city/city.tmf
    share/kestrany/data/fonts/menu_text.dat
    share/kestrany/data/music/music.xm
    share/applications/${APP}.desktop
    share/metainfo/${APP}.metainfo.xml
    share/man/man6/kestrany.6)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kestrany.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "the install lacks ${file}")
    endif()
endforeach()
if(EXISTS "${PREFIX}/share/kestrany/data/icons")
    message(FATAL_ERROR "the desktop icons belong in share/icons, not in the game data")
endif()

# The validators of the desktop's own tools (scripts/install-deps installs them).
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(
    COMMAND ${APPSTREAMCLI} validate --no-net --pedantic "${PREFIX}/share/metainfo/${APP}.metainfo.xml"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "Validation was successful\\.")
    message(FATAL_ERROR "appstreamcli validate: ${output}${errors}")
endif()
execute_process(
    COMMAND ${DESKTOP_FILE_VALIDATE} "${PREFIX}/share/applications/${APP}.desktop"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT "${output}${errors}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${output}${errors}")
endif()

# The installed game, started from elsewhere with no hint where its data is.
set(GAME ${CMAKE_COMMAND} -E env --unset=KESTRANY_DATA XDG_DATA_HOME=${WORK}/xdg-data
    XDG_CONFIG_HOME=${WORK}/xdg-config "${PREFIX}/bin/kestrany")
execute_process(COMMAND ${GAME} --hidden -ns --play T --frames 5 --stats
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
message("${output}${errors}")
if(NOT status EQUAL 0 OR NOT output MATCHES "frames 5,")
    message(FATAL_ERROR "the installed game did not run 5 frames (status ${status})")
endif()

# Every option --help lists is in the manual page too.
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
file(READ "${PREFIX}/share/man/man6/kestrany.6" manual)
string(REGEX MATCHALL "\n  (-[-a-z]+)" options "${usage}")
list(LENGTH options count)
if(NOT status EQUAL 0 OR count LESS 2)
    message(FATAL_ERROR "--help printed no options: ${usage}")
endif()
foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    string(REPLACE "-" "\\-" roff "${option}")
    string(FIND "${manual}" "${roff}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manual page does not describe ${option}")
    endif()
endforeach()

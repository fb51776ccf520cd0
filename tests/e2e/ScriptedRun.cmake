# End-to-end: the game started for a player without the launcher, driven by an input script in
# a hidden window, takes a screenshot and quits by itself.
# Inputs: GAME (the executable), DATA (the data tree), WORK (a scratch directory).
# Settings and profiles go to the scratch directory, never to the real home.
file(REMOVE_RECURSE "${WORK}")
set(GAME_IN_SCRATCH ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg-data
    XDG_CONFIG_HOME=${WORK}/xdg-config "${GAME}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/s.txt" "5 shot a.png\n10 quit\n")

execute_process(
    COMMAND ${GAME_IN_SCRATCH} --play T --hidden -ns --data "${DATA}" --script s.txt --stats
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 120)
message("${output}${errors}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the scripted run ended with ${status}")
endif()
if(NOT EXISTS "${WORK}/a.png")
    message(FATAL_ERROR "the script's screenshot a.png was not written")
endif()
file(READ "${WORK}/a.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "a.png is not a PNG file (starts with ${signature})")
endif()
if(NOT output MATCHES "frames 10,")
    message(FATAL_ERROR "expected 10 frames in the statistics")
endif()
if(NOT EXISTS "${WORK}/xdg-data/kestrany/profiles.dat")
    message(FATAL_ERROR "the player's progress was not saved in the profile file")
endif()

# A bad script line is a clear error naming the line, with a non-zero exit.
file(WRITE "${WORK}/bad.txt" "5 shot a.png\n7 press Escape\n")
execute_process(
    COMMAND ${GAME_IN_SCRATCH} --play T --hidden -ns --data "${DATA}" --script bad.txt
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    TIMEOUT 60)
if(status EQUAL 0 OR NOT errors MATCHES "bad.txt:2: unknown key \"Escape\"")
    message(FATAL_ERROR "bad script: status ${status}, message: ${errors}")
endif()

# End-to-end through the menu: the title's main menu, the briefing, a short drive, the main menu
# over the city, the options (Czech chosen), and "Quit game", which must end the run by itself
# and keep both the player's progress and the chosen language.
# Inputs: GAME (the executable), DATA (the data tree), WORK (a scratch directory).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/s.txt" [=[
5 press Esc
10 press Enter
50 press Down
55 press Enter
60 hold Up 30
100 press Esc
105 press Down
110 press Down
115 press Enter
120 press Down
125 press Down
130 press Down
135 press Right
140 shot options-cs.png
145 press Down
150 press Enter
155 press Down
160 press Enter
400 quit
]=])

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg-data
            XDG_CONFIG_HOME=${WORK}/xdg-config
            "${GAME}" --play T --hidden -ns --data "${DATA}" --script s.txt --stats
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 180)
message("${output}${errors}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the menu run ended with ${status}")
endif()
if(NOT output MATCHES "frames 16[0-9],")
    message(FATAL_ERROR "\"Quit game\" at frame 160 should have ended the run")
endif()
if(NOT EXISTS "${WORK}/options-cs.png")
    message(FATAL_ERROR "the options were not shot")
endif()
if(NOT EXISTS "${WORK}/xdg-data/kestrany/profiles.dat")
    message(FATAL_ERROR "the player's progress was not saved when the menu quit the game")
endif()
file(STRINGS "${WORK}/xdg-config/Kestrany/Kestrany.conf" language REGEX "^Language=")
if(NOT language STREQUAL "Language=1")
    message(FATAL_ERROR "the language chosen in the options was not kept: ${language}")
endif()

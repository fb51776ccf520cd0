# End-to-end through the menu: the tour of MenuTour.txt (main menu, briefings, options, the drive
# to a petrol station and its screen) must end by its own "Quit game" and keep the player's
# progress and the settings changed in the options.
# Inputs: GAME (the executable), DATA (the data tree), SCRIPT (the tour), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
configure_file("${SCRIPT}" "${WORK}/s.txt" COPYONLY)

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg-data
            XDG_CONFIG_HOME=${WORK}/xdg-config
            "${GAME}" --play T --hidden -ns --data "${DATA}" --script s.txt --stats
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 300)
message("${output}${errors}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the menu run ended with ${status}")
endif()
if(NOT output MATCHES "frames 2360,")
    message(FATAL_ERROR "\"Quit game\" at frame 2360 should have ended the run")
endif()
foreach(shot 05-options-cs 11-petrol-cs 14-petrol-en)
    if(NOT EXISTS "${WORK}/${shot}.png")
        message(FATAL_ERROR "${shot}.png was not shot")
    endif()
endforeach()
if(NOT EXISTS "${WORK}/xdg-data/kestrany/profiles.dat")
    message(FATAL_ERROR "the player's progress was not saved when the menu quit the game")
endif()
file(STRINGS "${WORK}/xdg-config/Kestrany/Kestrany.conf" settings
     REGEX "^(Language|ModulesVolume|SamplesVolume)=")
list(SORT settings)
if(NOT settings STREQUAL "Language=0;ModulesVolume=191;SamplesVolume=127")
    message(FATAL_ERROR "the options' settings were not kept: ${settings}")
endif()

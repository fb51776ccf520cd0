# The layer check: no source file includes a header of a layer above its own.
#
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
#
# The layers, lowest first; a folder may include its own headers and those of the folders it
# lists. Subfolders belong to their folder (src/world/traffic is the world). The data generator
# builds the game's files from the game's own constant tables, so it may read engine, world and
# game headers, but never the sound player, the launcher or the program entry.
cmake_minimum_required(VERSION 3.22)

set(MAY_INCLUDE_engine engine)
set(MAY_INCLUDE_world engine world)
set(MAY_INCLUDE_sound engine sound)
set(MAY_INCLUDE_game engine world sound game)
set(MAY_INCLUDE_launcher engine world sound game launcher)
set(MAY_INCLUDE_app engine world sound game launcher app)
set(MAY_INCLUDE_datagen engine world game)
set(LAYERS engine world sound game launcher app)

if(NOT ROOT)
    message(FATAL_ERROR "Usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

set(problems "")
set(checked 0)

# Checks every file under `folder` as a member of `layer`.
function(check_folder folder layer)
    file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]*" top "${header}")
            file(RELATIVE_PATH shown ${ROOT} ${file})
            if(header MATCHES "(^|/)\\.\\./")
                list(APPEND problems "${shown}: \"${header}\" climbs out of its folder")
            elseif(top IN_LIST LAYERS AND NOT top IN_LIST MAY_INCLUDE_${layer})
                list(JOIN MAY_INCLUDE_${layer} ", " allowed)
                list(APPEND problems
                     "${shown}: \"${header}\" reaches up from ${layer} (it may include ${allowed})")
            endif()
        endforeach()
        math(EXPR checked "${checked} + 1")
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
    set(checked ${checked} PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS LAYERS)
    if(IS_DIRECTORY ${ROOT}/src/${layer})
        check_folder(${ROOT}/src/${layer} ${layer})
    endif()
endforeach()
if(IS_DIRECTORY ${ROOT}/tools/datagen)
    check_folder(${ROOT}/tools/datagen datagen)
endif()

# A source folder outside the known layers would escape the check altogether.
file(GLOB folders LIST_DIRECTORIES true ${ROOT}/src/*)
foreach(folder IN LISTS folders)
    get_filename_component(name ${folder} NAME)
    if(IS_DIRECTORY ${folder} AND NOT name IN_LIST LAYERS)
        list(APPEND problems "src/${name}: a folder in no layer (add it to the layer check)")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
if(checked EQUAL 0)
    message(FATAL_ERROR "No source files found under ${ROOT}")
endif()
message(STATUS "Layers hold in ${checked} files")

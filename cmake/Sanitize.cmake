# The sanitizer build (-DKESTRANY_SANITIZE=ON): address and undefined-behaviour sanitizers on
# every program, with their run-time defaults compiled in, so the tests, the game and the data
# generator report alike however they are started (ctest, make, by hand):
#  - undefined behaviour stops the program with a stack: it is a failure, not a warning;
#  - leaks are checked, except leaks inside system libraries we cannot mend (the GL driver,
#    fontconfig, dbus, GTK and GLib ...), suppressed by library in lsan-suppressions.txt
#    beside this file. Our own leaks still fail. Environment variables (ASAN_OPTIONS,
#    LSAN_OPTIONS, UBSAN_OPTIONS) still override these defaults.
if(NOT KESTRANY_SANITIZE)
    return()
endif()

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

set(KESTRANY_LSAN_FILE ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KESTRANY_LSAN_FILE})
file(READ ${KESTRANY_LSAN_FILE} KESTRANY_LSAN_SUPPRESSIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp.in
    ${CMAKE_BINARY_DIR}/SanitizerDefaults.cpp @ONLY)
add_library(kestrany_sanitizer_defaults OBJECT ${CMAKE_BINARY_DIR}/SanitizerDefaults.cpp)
# Every target made after this point links the defaults.
link_libraries(kestrany_sanitizer_defaults)

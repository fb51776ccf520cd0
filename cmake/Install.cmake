# What `cmake --install build --prefix PREFIX` lays out, as a Linux game is expected to be:
#   bin/kestrany                                        the game
#   share/kestrany/data/                                the generated data tree
#   share/applications/cz.quillmoor.kestrany.desktop    the menu entry
#   share/metainfo/cz.quillmoor.kestrany.metainfo.xml   the software centre's description
#   share/icons/hicolor/<n>x<n>/apps/kestrany.png       the icon, painted by the data generator
#   share/man/man6/kestrany.6                           the manual page
# bin/ and share/ stay fixed: the game finds its data at ../share/kestrany/data from its
# program, wherever the prefix is.
set(KESTRANY_APP_ID cz.quillmoor.kestrany)
set(KESTRANY_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS kestrany RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION share/kestrany/data
    PATTERN icons EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/icons/hicolor DESTINATION share/icons)
install(FILES ${KESTRANY_PACKAGING}/${KESTRANY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${KESTRANY_PACKAGING}/${KESTRANY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${KESTRANY_PACKAGING}/kestrany.6 DESTINATION share/man/man6)

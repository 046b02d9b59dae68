# Desktop integration on Linux: the menu entry, the AppStream description and the icon, installed as
# their own component ("desktop"), since the prefix is usually the game's folder.
#   cmake --install BUILD --component desktop --prefix GAME_FOLDER
# The menu entry names the installed program and its folder, so it is written at install time for
# the prefix given then.
set(EDGEWISE_DESKTOP_ID com.quorvel.Edgewise)
install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}\")
    # Inside the quoted Exec value, \\\\, \\\", \\` and \\$ are escaped, and % is doubled everywhere.
    string(REPLACE \"\\\\\" \"\\\\\\\\\\\\\\\\\" program \"\${folder}/edgewise\")
    string(REPLACE \"\\\"\" \"\\\\\\\\\\\"\" program \"\${program}\")
    string(REPLACE \"`\" \"\\\\\\\\`\" program \"\${program}\")
    string(REPLACE \"\\$\" \"\\\\\\\\\\$\" program \"\${program}\")
    string(REPLACE \"%\" \"%%\" program \"\${program}\")
    set(EDGEWISE_DESKTOP_EXEC \"\\\"\${program}\\\"\")
    set(EDGEWISE_DESKTOP_PATH \"\${folder}\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/${EDGEWISE_DESKTOP_ID}.desktop.in\"
                   \"${CMAKE_BINARY_DIR}/desktop/${EDGEWISE_DESKTOP_ID}.desktop\" @ONLY)
" COMPONENT desktop)
install(FILES "${CMAKE_BINARY_DIR}/desktop/${EDGEWISE_DESKTOP_ID}.desktop"
        DESTINATION share/applications COMPONENT desktop)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${EDGEWISE_DESKTOP_ID}.metainfo.xml"
        DESTINATION share/metainfo COMPONENT desktop)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${EDGEWISE_DESKTOP_ID}.svg"
        DESTINATION share/icons/hicolor/scalable/apps COMPONENT desktop)

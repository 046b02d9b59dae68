# Stages a demo game folder. Run with cmake -P and these variables:
#   DEMO_DIR       the demo sources (the game's page and the class stand-ins)
#   DATA_DIR       the program's texts; those present are copied
#   DRAW_SAMPLES   the draw-samples tool
#   EDGEWISE_PAIR  the edgewise-pair tool
#   WORK_DIR       a folder for the drawn pictures
#   GAME_DIR       the game folder to stage
#   EDGEWISE_EXE   optional: the program, copied into the game folder
#   EDGEWISE_PLAY  optional: the edgewise-play tool, which writes the colouring page play.html
cmake_minimum_required(VERSION 3.25)

foreach(required DEMO_DIR DRAW_SAMPLES EDGEWISE_PAIR WORK_DIR GAME_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "StageDemoGame.cmake needs -D${required}=...")
    endif()
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}" "${GAME_DIR}/images")
execute_process(COMMAND "${DRAW_SAMPLES}" "${WORK_DIR}" COMMAND_ERROR_IS_FATAL ANY)

# The three built-in pairs, made from their drawn pictures with the built-in settings.
foreach(number 0 1 2)
    execute_process(COMMAND "${EDGEWISE_PAIR}" "${WORK_DIR}/builtin-00${number}.bmp" "${GAME_DIR}/images"
                            "${number}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(COPY "${WORK_DIR}/main.gif" DESTINATION "${GAME_DIR}/images")
file(COPY "${WORK_DIR}/sample-cartoon.bmp" "${WORK_DIR}/sample-photo.bmp" "${WORK_DIR}/sample-large.bmp"
     DESTINATION "${GAME_DIR}")
file(COPY "${DEMO_DIR}/dabbly!.html" "${DEMO_DIR}/filler.class" "${DEMO_DIR}/dib.class"
          "${DEMO_DIR}/tstack.class" DESTINATION "${GAME_DIR}")

if(DEFINED DATA_DIR)
    foreach(text agree.txt mainhelp.txt opthelp.txt)
        if(EXISTS "${DATA_DIR}/${text}")
            file(COPY "${DATA_DIR}/${text}" DESTINATION "${GAME_DIR}")
        endif()
    endforeach()
endif()

# The translations beside the program, as an installed game folder has them.
if(DEFINED TRANSLATIONS_DIR AND IS_DIRECTORY "${TRANSLATIONS_DIR}")
    file(COPY "${TRANSLATIONS_DIR}" DESTINATION "${GAME_DIR}")
endif()

if(DEFINED EDGEWISE_EXE AND NOT EDGEWISE_EXE STREQUAL "")
    file(COPY "${EDGEWISE_EXE}" DESTINATION "${GAME_DIR}" FILE_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# Last, so that the colouring page carries every pair of the staged folder.
if(DEFINED EDGEWISE_PLAY AND NOT EDGEWISE_PLAY STREQUAL "")
    execute_process(COMMAND "${EDGEWISE_PLAY}" "${GAME_DIR}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

# Checks every include of the product's folders against the folders each may use:
#   app -> ui, pair, export; pair -> pipeline, game; export -> game; game -> gif -> imaging -> settings;
#   ui -> pipeline -> imaging, settings; files below settings, gif and game.
# A folder may use what the folders it uses may use. A folder's own subfolders (imaging/clean/) lie
# above it: they may include it, its files may not include them. Widget headers are for ui/ and app/
# alone.
#   cmake -DROOT=<tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P CheckLayering.cmake")
endif()

set(uses_app ui pair export game)
set(uses_pair pipeline game)
set(uses_export game imaging)
set(uses_ui pipeline imaging settings)
set(uses_pipeline imaging settings)
set(uses_game gif files)
set(uses_gif imaging files)
set(uses_imaging settings)
set(uses_settings files)
set(uses_files "")
set(layered app ui pair export game gif pipeline imaging settings files)
set(widget_users app ui)

# Everything a folder may include: itself and what it uses, followed through.
function(reachable folder out)
    set(seen ${folder})
    set(pending ${uses_${folder}})
    while(pending)
        list(POP_FRONT pending next)
        if(NOT next IN_LIST seen)
            list(APPEND seen ${next})
            list(APPEND pending ${uses_${next}})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(folder IN LISTS layered)
    if(NOT IS_DIRECTORY "${ROOT}/${folder}")
        continue()
    endif()
    reachable(${folder} allowed)
    file(GLOB subfolders LIST_DIRECTORIES true RELATIVE "${ROOT}/${folder}" "${ROOT}/${folder}/*")
    list(FILTER subfolders INCLUDE REGEX "^[a-z]+$")
    file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        file(RELATIVE_PATH name "${ROOT}" "${source}")
        get_filename_component(source_dir "${source}" DIRECTORY)
        foreach(line IN LISTS includes)
            # A file of the folder itself, not of a subfolder, including one of its subfolders.
            if(source_dir STREQUAL "${ROOT}/${folder}"
               AND line MATCHES "#[ \t]*include[ \t]*\"(${folder}/)?([a-z]+)/"
               AND CMAKE_MATCH_2 IN_LIST subfolders)
                list(APPEND faults "${name}: ${folder}/ may not include its subfolder ${CMAKE_MATCH_2}/ (${line})")
            endif()
            if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
                set(target ${CMAKE_MATCH_1})
                if(target IN_LIST layered AND NOT target IN_LIST allowed)
                    list(APPEND faults "${name}: ${folder}/ may not include ${target}/ (${line})")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<(QtWidgets|QWidget|QDialog|QFileDialog|QPrintDialog|QMainWindow|QApplication|QLabel|QPushButton|QMessageBox|QMenu)")
                if(NOT folder IN_LIST widget_users)
                    list(APPEND faults "${name}: widget code below ui/ and app/ (${line})")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes that break the layering:\n  ${text}")
endif()
message(STATUS "Layering kept in ${ROOT}")

# Replays the kept fuzz inputs (fuzz/regressions and fuzz/seeds) in the ordinary build, without
# libFuzzer: one test per fuzz target. Included by tests/faults/CMakeLists.txt.
set(EDGEWISE_ROOT ${PROJECT_SOURCE_DIR})
include(${PROJECT_SOURCE_DIR}/fuzz/targets.cmake)
foreach(name IN LISTS EDGEWISE_FUZZ_TARGETS)
    # The GIF target checks what it writes with giflib (see tests/CMakeLists.txt).
    if(name STREQUAL "gif" AND NOT GIF_FOUND)
        continue()
    endif()
    edgewise_fuzz_executable(fuzz_replay_${name} ${name} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    add_test(NAME fuzz_replay_${name}
             COMMAND fuzz_replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/regressions/${name}
                     ${PROJECT_SOURCE_DIR}/fuzz/seeds/${name})
    set_tests_properties(fuzz_replay_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS faults)
endforeach()

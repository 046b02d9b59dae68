# The main window's click and the program's start-up, once the window code is a library.
if(NOT TARGET edgewise_app)
    message(STATUS "No main window library (edgewise_app): click and start-up benchmarks not built")
    return()
endif()

target_sources(edgewise_bench PRIVATE ClickBench.cpp)
target_link_libraries(edgewise_bench PRIVATE edgewise_app)

add_executable(edgewise_startup_probe StartupProbe.cpp)
target_link_libraries(edgewise_startup_probe PRIVATE edgewise_app edgewise_settings Qt6::Widgets)

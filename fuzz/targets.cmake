# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and by the replay of the kept
# inputs in the ordinary build (fuzz/replay.cmake). EDGEWISE_ROOT is the repository.
set(EDGEWISE_FUZZ_DIR ${EDGEWISE_ROOT}/fuzz)
set(EDGEWISE_FUZZ_TARGETS bitmap settings gif pipeline pictures shapes)

set(EDGEWISE_FUZZ_bitmap_SOURCES fuzz_bitmap.cpp ${EDGEWISE_ROOT}/tests/imaging/QtBitmapReader.cpp)
set(EDGEWISE_FUZZ_bitmap_LIBS edgewise_pictures)
set(EDGEWISE_FUZZ_settings_SOURCES fuzz_settings.cpp)
set(EDGEWISE_FUZZ_settings_LIBS edgewise_settings Qt6::Core)
set(EDGEWISE_FUZZ_gif_SOURCES fuzz_gif.cpp ${EDGEWISE_ROOT}/tests/gif/GifTestSupport.cpp)
set(EDGEWISE_FUZZ_gif_LIBS edgewise_gif GIF::GIF)
set(EDGEWISE_FUZZ_pipeline_SOURCES fuzz_pipeline.cpp PlainPlacement.cpp ${EDGEWISE_ROOT}/tests/imaging/PlainPipeline.cpp)
set(EDGEWISE_FUZZ_pipeline_LIBS edgewise_pipeline)

# edgewise_fuzz_executable(TARGET NAME [extra sources...]): one fuzz target's code as an executable.
function(edgewise_fuzz_executable target name)
    set(sources FuzzInput.cpp TemporaryFolder.cpp ${EDGEWISE_FUZZ_${name}_SOURCES})
    list(TRANSFORM sources PREPEND ${EDGEWISE_FUZZ_DIR}/ REGEX "^[^/]")
    add_executable(${target} ${sources} ${ARGN})
    target_include_directories(${target} PRIVATE ${EDGEWISE_ROOT} ${EDGEWISE_ROOT}/tests)
    target_link_libraries(${target} PRIVATE ${EDGEWISE_FUZZ_${name}_LIBS})
endfunction()
set(EDGEWISE_FUZZ_pictures_SOURCES fuzz_pictures.cpp PlainPlacement.cpp)
set(EDGEWISE_FUZZ_pictures_LIBS edgewise_pictures)
set(EDGEWISE_FUZZ_shapes_SOURCES fuzz_shapes.cpp)
set(EDGEWISE_FUZZ_shapes_LIBS edgewise_pipeline)

# The outline pipeline: its behaviour, its passes, and agreement with the plain version.
edgewise_add_test(tst_pipeline SOURCES tst_pipeline.cpp PipelineFixture.h PlainPipeline.cpp PlainPipeline.h LIBS edgewise_pipeline LABELS imaging)
edgewise_add_test(tst_outlinepasses SOURCES tst_outlinepasses.cpp PlainPipeline.cpp PlainPipeline.h
    LIBS edgewise_pipeline LABELS imaging)
edgewise_add_test(tst_plainpipeline SOURCES tst_plainpipeline.cpp PlainPipeline.cpp PlainPipeline.h PipelineFixture.h
    LIBS edgewise_pipeline LABELS imaging)
# The passes and the plain-pipeline comparison again on the baseline paths, which a processor with
# AVX2 otherwise never runs.
foreach(test tst_outlinepasses tst_plainpipeline)
    add_test(NAME ${test}_baseline COMMAND ${test})
    set_tests_properties(${test}_baseline PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;EDGEWISE_NO_AVX2=1" LABELS imaging)
endforeach()
# The passes that make a page easier to colour: tidy areas, line width, corner seal, area figures.
edgewise_add_test(tst_pagepasses SOURCES tst_pagepasses.cpp PipelineFixture.h LIBS edgewise_pipeline LABELS imaging)
# The clean-lines outline: its steps against plain versions, fill-safe pages, threads, progress and stop.
edgewise_add_test(tst_cleanlines SOURCES tst_cleanlines.cpp PipelineFixture.h PagePictures.h ${PROJECT_SOURCE_DIR}/tools/DemoPictures.cpp
    LIBS edgewise_pipeline Qt6::Gui
    LABELS imaging)
# The memory set-up that keeps a run's working images for the next run (glibc's allocator; the
# sanitizer build brings an allocator of its own).
if(NOT EDGEWISE_SANITIZE AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    edgewise_add_test(tst_workingmemory SOURCES tst_workingmemory.cpp LIBS edgewise_imaging LABELS imaging)
endif()
# The shapes outline: its joins and smoothings against plain versions, colourable pages, detail levels.
edgewise_add_test(tst_shapespage SOURCES tst_shapespage.cpp PipelineFixture.h PagePictures.h ${PROJECT_SOURCE_DIR}/tools/DemoPictures.cpp
    LIBS edgewise_pipeline Qt6::Gui
    LABELS imaging)
# Whether a page is one to colour, judged over the picture's own area, and the choices tried when not.
edgewise_add_test(tst_pageadvice SOURCES tst_pageadvice.cpp LIBS edgewise_pipeline LABELS imaging)

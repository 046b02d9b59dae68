# The outline pipeline: its behaviour, its passes, and agreement with the plain version.
edgewise_add_test(tst_pipeline SOURCES tst_pipeline.cpp PipelineFixture.h LIBS edgewise_imaging LABELS imaging)

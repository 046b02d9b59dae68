# Tests of the 32-bit image type, bitmap file reading and source loading.
edgewise_add_test(tst_image32 SOURCES tst_image32.cpp LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_bitmapfile SOURCES tst_bitmapfile.cpp BmpFixture.h LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_sourceloading SOURCES tst_sourceloading.cpp BmpFixture.h LIBS edgewise_imaging LABELS imaging)

# The public BMP suite is read where it lies; without it the test reports itself skipped (failed
# under CI=true).
edgewise_add_test(tst_bmpsuite SOURCES tst_bmpsuite.cpp LIBS edgewise_imaging Qt6::Gui LABELS imaging)
target_compile_definitions(tst_bmpsuite PRIVATE EDGEWISE_BMPSUITE_DIR="${EDGEWISE_BMPSUITE_DIR}")
set_tests_properties(tst_bmpsuite PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP +: TestBmpSuite::initTestCase")

# The streaming reader against the earlier whole-file reader, kept as the oracle.
edgewise_add_test(tst_bitmapstreaming SOURCES tst_bitmapstreaming.cpp QtBitmapReader.cpp QtBitmapReader.h BmpFixture.h
                  LIBS edgewise_imaging Qt6::Gui LABELS imaging)
target_compile_definitions(tst_bitmapstreaming PRIVATE EDGEWISE_BMPSUITE_DIR="${EDGEWISE_BMPSUITE_DIR}")

# Fit and Fill: the area-averaging scaler against its plain version, the placements, other formats.
edgewise_add_test(tst_areascaling SOURCES tst_areascaling.cpp LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_fitfill SOURCES tst_fitfill.cpp BmpFixture.h LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_otherformats SOURCES tst_otherformats.cpp BmpFixture.h LIBS edgewise_imaging Qt6::Gui
                  LABELS imaging)
# The crafted pictures kept with the pictures fuzz target.
target_compile_definitions(tst_otherformats PRIVATE EDGEWISE_FUZZ_INPUTS="${PROJECT_SOURCE_DIR}/fuzz")

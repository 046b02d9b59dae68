# Tests of the 32-bit image type, bitmap file reading and source loading.
edgewise_add_test(tst_image32 SOURCES tst_image32.cpp LIBS edgewise_pictures LABELS imaging)
edgewise_add_test(tst_bitmapfile SOURCES tst_bitmapfile.cpp BmpFixture.h LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_sourceloading SOURCES tst_sourceloading.cpp BmpFixture.h LIBS edgewise_pictures LABELS imaging)

# The public BMP suite, kept in tests/data/bmpsuite (EDGEWISE_BMPSUITE_DIR for another copy); a
# missing suite fails.
edgewise_add_test(tst_bmpsuite SOURCES tst_bmpsuite.cpp BmpSuite.h LIBS edgewise_imaging Qt6::Gui LABELS imaging)
target_compile_definitions(tst_bmpsuite PRIVATE EDGEWISE_BMPSUITE_DIR="${EDGEWISE_BMPSUITE_DIR}")

# The streaming reader against the earlier whole-file reader, kept as the oracle.
edgewise_add_test(tst_bitmapstreaming SOURCES tst_bitmapstreaming.cpp QtBitmapReader.cpp QtBitmapReader.h BmpFixture.h BmpSuite.h
                  LIBS edgewise_pictures LABELS imaging)
target_compile_definitions(tst_bitmapstreaming PRIVATE EDGEWISE_BMPSUITE_DIR="${EDGEWISE_BMPSUITE_DIR}")

# Fit and Fill: the area-averaging scaler against its plain version, the placements, other formats.
edgewise_add_test(tst_areascaling SOURCES tst_areascaling.cpp LIBS edgewise_imaging LABELS imaging)
edgewise_add_test(tst_fitfill SOURCES tst_fitfill.cpp BmpFixture.h LIBS edgewise_pictures LABELS imaging)
edgewise_add_test(tst_otherformats SOURCES tst_otherformats.cpp BmpFixture.h LIBS edgewise_pictures
                  LABELS imaging)
# The crafted pictures kept with the pictures fuzz target.
target_compile_definitions(tst_otherformats PRIVATE EDGEWISE_FUZZ_INPUTS="${PROJECT_SOURCE_DIR}/fuzz")
# The JPEG reader against Qt's reader, with files written by libjpeg.
find_package(JPEG REQUIRED)
edgewise_add_test(tst_jpegreading SOURCES tst_jpegreading.cpp JpegFixture.h LIBS edgewise_pictures JPEG::JPEG
                  LABELS imaging)

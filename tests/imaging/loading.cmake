# Tests of the 32-bit image type, bitmap file reading and source loading.
edgewise_add_test(tst_bitmapfile SOURCES tst_bitmapfile.cpp BmpFixture.h LIBS edgewise_imaging LABELS imaging)

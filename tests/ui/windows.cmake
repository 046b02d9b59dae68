edgewise_add_test(ui_picture_windows SOURCES PictureWindowsTest.cpp LIBS edgewise_ui LABELS ui)
edgewise_add_test(ui_page_printing SOURCES PagePrintingTest.cpp PdfPage.h LIBS edgewise_ui LABELS ui)

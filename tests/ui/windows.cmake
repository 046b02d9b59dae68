edgewise_add_test(ui_picture_windows SOURCES PictureWindowsTest.cpp LIBS edgewise_ui LABELS ui)

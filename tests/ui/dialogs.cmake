edgewise_add_test(ui_dialog_layouts SOURCES DialogLayoutsTest.cpp LIBS edgewise_ui LABELS ui)

edgewise_add_test(ui_dialog_layouts SOURCES DialogLayoutsTest.cpp LIBS edgewise_ui LABELS ui)
edgewise_add_test(ui_options_form SOURCES OptionsFormTest.cpp LIBS edgewise_ui LABELS ui)
edgewise_add_test(ui_text_dialogs SOURCES TextDialogsTest.cpp LIBS edgewise_ui LABELS ui)
edgewise_add_test(ui_qt_interaction SOURCES QtInteractionTest.cpp LIBS edgewise_ui LABELS ui)

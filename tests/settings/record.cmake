# The settings record and its built-in values.
edgewise_add_test(tst_outlinesettings SOURCES tst_outlinesettings.cpp LIBS edgewise_settings LABELS settings)

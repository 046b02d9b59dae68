# The settings record and its built-in values.
edgewise_add_test(tst_outlinesettings SOURCES tst_outlinesettings.cpp LIBS edgewise_settings LABELS settings)
# Whole numbers and the check of a settings file's text.
edgewise_add_test(tst_settingstext SOURCES tst_settingstext.cpp LIBS edgewise_settings LABELS settings)

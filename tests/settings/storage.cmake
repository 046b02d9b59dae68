edgewise_add_test(test_settings_storage
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SettingsStoreTest.cpp
    LIBS edgewise_settings
    LABELS settings)

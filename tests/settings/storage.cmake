edgewise_add_test(test_settings_storage
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SettingsStoreTest.cpp
    LIBS edgewise_settings
    LABELS settings)
# The settings tool as a process on a store of its own.
edgewise_add_test(tst_edgewisesettings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_edgewisesettings.cpp LABELS settings)
target_compile_definitions(tst_edgewisesettings PRIVATE "EDGEWISE_SETTINGS_PATH=\"$<TARGET_FILE:edgewise-settings>\"")
add_dependencies(tst_edgewisesettings edgewise-settings)

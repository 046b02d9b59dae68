edgewise_add_test(ui_picture_windows SOURCES PictureWindowsTest.cpp LIBS edgewise_ui LABELS ui)
edgewise_add_test(ui_batch_queue SOURCES BatchQueueTest.cpp LIBS edgewise_ui LABELS ui)
# The pairs' GIF files are written as the game's are.
edgewise_add_test(ui_pictures_window SOURCES PicturesWindowTest.cpp LIBS edgewise_ui edgewise_game LABELS ui)

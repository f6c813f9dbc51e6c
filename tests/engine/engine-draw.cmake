# Tests of textures, sheets, sprites, labels and the renderer.
zorblet_add_test(engine_texture_tests SOURCES texture_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_sprite_sheet_tests SOURCES sprite_sheet_test.cpp LIBS zorblet_engine)

# Tests of textures, sheets, sprites, labels and the renderer.
zorblet_add_test(engine_texture_tests SOURCES texture_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_sprite_sheet_tests SOURCES sprite_sheet_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_label_font_tests SOURCES label_font_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_sprite_tests SOURCES sprite_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_render_tests SOURCES render_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_render_gpu_tests SOURCES render_gpu_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_label_layout_tests SOURCES label_layout_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_sprite_animate_tests SOURCES sprite_animate_test.cpp LIBS zorblet_engine)

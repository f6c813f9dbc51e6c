# Tests of textures, sheets, sprites, labels and the renderer.
zorblet_add_test(engine_texture_tests SOURCES texture_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_sprite_sheet_tests SOURCES sprite_sheet_test.cpp LIBS zorblet_engine)
zorblet_add_test(engine_label_font_tests SOURCES label_font_test.cpp LIBS zorblet_engine)

# Tests that draw nodes need the scene graph's implementation.
file(GLOB ZORBLET_NODE_SOURCES ${PROJECT_SOURCE_DIR}/engine/scene/node*.cpp)
if(ZORBLET_NODE_SOURCES)
  zorblet_add_test(engine_sprite_tests SOURCES sprite_test.cpp LIBS zorblet_engine)
  zorblet_add_test(engine_render_tests SOURCES render_test.cpp LIBS zorblet_engine)
endif()

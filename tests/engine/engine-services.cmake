# Tests of the engine's platform services: files, settings store, audio, links, Java bridge.
zorblet_add_test(test_engine_file_utils SOURCES file_utils_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_user_default SOURCES user_default_test.cpp LIBS zorblet_engine)
# Kills a saving child process ZORBLET_KILLS times (50 by default; raise it for a soak).
zorblet_add_test(test_engine_user_default_kill SOURCES user_default_kill_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_audio SOURCES audio_engine_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_platform SOURCES platform_open_url_test.cpp platform_info_test.cpp
                 LIBS zorblet_engine)

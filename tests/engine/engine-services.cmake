# Tests of the engine's platform services: files, settings store, audio, links, Java bridge.
zorblet_add_test(test_engine_file_utils SOURCES file_utils_test.cpp LIBS zorblet_engine)

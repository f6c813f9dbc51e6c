# Tests of the engine's system services: files, settings store, audio, links, Java bridge.
zorblet_add_test(test_engine_file_utils SOURCES file_utils_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_user_default SOURCES user_default_test.cpp LIBS zorblet_engine)
# Kills a saving child process ZORBLET_KILLS times (50 by default; raise it for a soak).
zorblet_add_test(test_engine_user_default_kill SOURCES user_default_kill_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_audio SOURCES audio_engine_test.cpp LIBS zorblet_engine)
zorblet_add_test(test_engine_system SOURCES system_open_url_test.cpp platform_info_test.cpp
                 LIBS zorblet_engine)
zorblet_add_test(test_engine_jni SOURCES jni_helper_test.cpp LIBS zorblet_engine)
# A real Java VM, loaded at run time: the engine itself never links libjvm.
zorblet_add_test(test_engine_jni_vm SOURCES jni_vm_test.cpp LIBS zorblet_engine ${CMAKE_DL_LIBS} JVM)
target_compile_definitions(test_engine_jni_vm PRIVATE ZORBLET_LIBJVM="${JAVA_JVM_LIBRARY}")
zorblet_add_test(test_engine_services_alloc SOURCES system_allocation_test.cpp
                 LIBS zorblet_engine)
# Packed resources (an APK's assets) read through FileUtils.
zorblet_add_test(test_engine_asset_source SOURCES asset_source_test.cpp LIBS zorblet_engine)

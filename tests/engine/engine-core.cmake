zorblet_add_test(engine_core_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core_scheduler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_director_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_event_dispatcher_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_node_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/action_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_test.cpp
  LIBS zorblet_engine)
# Counts heap allocations, so it keeps its own program.
zorblet_add_test(engine_core_allocation_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_allocation_test.cpp
  LIBS zorblet_engine zorblet_test_allocation_counter)
zorblet_add_test(engine_harness_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/harness_test.cpp
  LIBS zorblet_engine_testing)

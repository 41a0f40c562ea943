# The system commands' unit tests, shared by commands_unit_tests and the native core build.
set(pokomaru_commands_unit_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/recycle_bin_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_commands_test.cpp
)

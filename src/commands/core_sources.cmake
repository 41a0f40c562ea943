# The system commands' handlers and report text: the platform-free sources, shared by
# pokomaru_core and the native core build.
set(pokomaru_commands_core_sources
  ${CMAKE_CURRENT_LIST_DIR}/recycle_bin_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recycle_bin_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_saver_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows_requests.cpp
)

# Every platform-free source, gathered from the folders' own lists for the native core
# build (native/CMakeLists.txt); the Windows build adds each folder's list there.
set(POKOMARU_CORE_SOURCES)
foreach(folder core launcher sendto commands)
  include(${CMAKE_CURRENT_LIST_DIR}/${folder}/core_sources.cmake)
  list(APPEND POKOMARU_CORE_SOURCES ${pokomaru_${folder}_core_sources})
endforeach()

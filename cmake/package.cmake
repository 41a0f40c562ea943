# The release zip: ぽこ丸.exe and the Japanese read-me, nothing else (the exe is linked
# statically and needs no DLL beside it).
install(TARGETS pokomaru RUNTIME DESTINATION .)
# The read-me names the version: made from its template, byte for byte otherwise. Its
# byte order mark and CRLF lines are for Notepad; configure_file keeps the mark but would
# write LF lines.
configure_file("${PROJECT_SOURCE_DIR}/packaging/はじめにお読みください.txt.in"
               "${PROJECT_BINARY_DIR}/packaging/はじめにお読みください.txt" @ONLY NEWLINE_STYLE CRLF)
install(FILES "${PROJECT_BINARY_DIR}/packaging/はじめにお読みください.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME "ぽこ丸")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_SYSTEM_NAME win32)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
# The files at the top of the zip, not inside a folder named after it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
# The same commit gives the same zip, byte for byte (cmake/same_bytes_zip.cmake says how).
find_package(Python3 COMPONENTS Interpreter)
set(CPACK_POKOMARU_PYTHON "${Python3_EXECUTABLE}")
set(CPACK_POKOMARU_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/same_bytes_zip.cmake")
include(CPack)

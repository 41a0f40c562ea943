# The release zip: ぽこ丸.exe and the Japanese read-me, nothing else (the exe is linked
# statically and needs no DLL beside it).
install(TARGETS pokomaru RUNTIME DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/はじめにお読みください.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME "ぽこ丸")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_SYSTEM_NAME win32)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
# The files at the top of the zip, not inside a folder named after it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)

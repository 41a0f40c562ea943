# The program's name and version, kept in one place: the version is project(VERSION) of
# the top-level CMakeLists.txt, the version block's remaining texts are the build settings
# below, and everything else (the .rc, the manifest, the code, the read-me, the tests)
# takes them from the header that pokomaru_write_program_identity() generates.

# Build settings of the version block.
set(POKOMARU_COMPANY_NAME "Korvo's" CACHE STRING "CompanyName of the version block")
set(POKOMARU_LEGAL_COPYRIGHT "Copyright (C) 2026 Korvo's" CACHE STRING "LegalCopyright of the version block")
set(POKOMARU_COMMENTS "ぽこ丸 常駐型デスクトップユーティリティ" CACHE STRING "Comments of the version block")

# pokomaru_program_version(OUT CMAKELISTS): the VERSION of project(pokomaru ...) in the
# given CMakeLists.txt, for a build that is a project of its own (native/).
function(pokomaru_program_version out cmakelists)
  file(STRINGS "${cmakelists}" line REGEX "^project\\(pokomaru VERSION [0-9]+\\.[0-9]+\\.[0-9]+[ )]")
  if(NOT line MATCHES "VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)")
    message(FATAL_ERROR "no project(pokomaru VERSION x.y.z ...) in ${cmakelists}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  # A new version there configures this build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${cmakelists}")
endfunction()

# pokomaru_write_program_identity(VERSION DIR): DIR/core/program_identity.h for the version
# major.minor.patch. Sets POKOMARU_VERSION (major.minor.patch) and POKOMARU_VERSION_FOUR
# (major.minor.patch.0) in the caller's scope for the other files made from templates.
function(pokomaru_write_program_identity version dir)
  if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "the version '${version}' is not major.minor.patch")
  endif()
  # As plain numbers: a leading zero would make an octal number in C++.
  math(EXPR POKOMARU_VERSION_MAJOR "${CMAKE_MATCH_1}")
  math(EXPR POKOMARU_VERSION_MINOR "${CMAKE_MATCH_2}")
  math(EXPR POKOMARU_VERSION_PATCH "${CMAKE_MATCH_3}")
  set(POKOMARU_VERSION "${POKOMARU_VERSION_MAJOR}.${POKOMARU_VERSION_MINOR}.${POKOMARU_VERSION_PATCH}")
  # The version block's texts show the short form, major.minor with two minor digits.
  if(POKOMARU_VERSION_MINOR LESS 10)
    set(POKOMARU_VERSION_SHORT "${POKOMARU_VERSION_MAJOR}.0${POKOMARU_VERSION_MINOR}")
  else()
    set(POKOMARU_VERSION_SHORT "${POKOMARU_VERSION_MAJOR}.${POKOMARU_VERSION_MINOR}")
  endif()
  # The four numbers of the version block and of the manifest's assembly.
  set(POKOMARU_VERSION_FOUR "${POKOMARU_VERSION}.0")
  string(REPLACE "." "," POKOMARU_VERSION_NUMBERS "${POKOMARU_VERSION_FOUR}")

  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/core/program_identity.h.in"
                 "${dir}/core/program_identity.h" @ONLY)
  set(POKOMARU_VERSION "${POKOMARU_VERSION}" PARENT_SCOPE)
  set(POKOMARU_VERSION_FOUR "${POKOMARU_VERSION_FOUR}" PARENT_SCOPE)
endfunction()

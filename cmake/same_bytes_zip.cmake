# Run by CPack after it made the zip: rewrites it with cmake/same_bytes_zip.py, so that two
# builds of one commit give the same zip whatever the time, time zone or user.
# The entries' date: SOURCE_DATE_EPOCH if set, else the time of the source's last commit,
# else the zip's first possible date.
if(NOT CPACK_POKOMARU_PYTHON)
  message(FATAL_ERROR "the release zip needs python3 (not found when the build was configured)")
endif()

set(seconds "$ENV{SOURCE_DATE_EPOCH}")
if(seconds STREQUAL "")
  find_program(git git)
  if(git)
    execute_process(COMMAND "${git}" -C "${CPACK_POKOMARU_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      set(seconds "")
    endif()
  endif()
endif()
if(NOT seconds MATCHES "^[0-9]+$")
  set(seconds 0)
endif()

foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${CPACK_POKOMARU_PYTHON}" "${CPACK_POKOMARU_SOURCE_DIR}/cmake/same_bytes_zip.py"
                          "${zip}" "${seconds}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not rewrite ${zip}: ${rc}")
  endif()
endforeach()

# Builds the release zip into a folder of its own and checks that it holds exactly the
# exe (the one just built, byte for byte) and the read-me, at its top level, both dated
# SOURCE_DATE_EPOCH or, without it, the last commit's time; the zip's name and the
# read-me's first line carry the program's version.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -DEXE=... -DVERSION=x.y.z [-DGIT=git]
#         [-DSOURCE=checkout] -P release_zip_test.cmake
file(REMOVE_RECURSE "${OUT}")
# The zip's dates carry no zone; unpacked in UTC they read back as written.
set(ENV{TZ} UTC)

# Makes the zip into dir and unpacks it into dir/unpacked.
function(pack_and_unpack dir)
  execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -B "${dir}" RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${rc}")
  endif()
  set(zip "${dir}/ぽこ丸-${VERSION}-win32.zip")
  if(NOT EXISTS "${zip}")
    file(GLOB made "${dir}/*")
    message(FATAL_ERROR "no ${zip}; cpack made: ${made}")
  endif()
  file(MAKE_DIRECTORY "${dir}/unpacked")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}" WORKING_DIRECTORY "${dir}/unpacked"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the zip does not unpack: ${rc}")
  endif()
endfunction()

# Every entry in dir/unpacked is dated seconds (a zip keeps even seconds only).
function(expect_dates dir seconds why)
  math(EXPR even "${seconds} / 2 * 2")
  file(GLOB entries "${dir}/unpacked/*")
  foreach(entry IN LISTS entries)
    file(TIMESTAMP "${entry}" stamp "%s" UTC)
    if(NOT stamp EQUAL even)
      message(FATAL_ERROR "${entry} is dated ${stamp}, not ${even} (${why})")
    endif()
  endforeach()
endfunction()

set(ENV{SOURCE_DATE_EPOCH} 1700000001)
pack_and_unpack("${OUT}")
expect_dates("${OUT}" 1700000001 "SOURCE_DATE_EPOCH")
file(GLOB_RECURSE entries RELATIVE "${OUT}/unpacked" LIST_DIRECTORIES true "${OUT}/unpacked/*")
list(SORT entries)
set(expected "はじめにお読みください.txt;ぽこ丸.exe")
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "the zip holds [${entries}], not [${expected}]")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXE}" "${OUT}/unpacked/ぽこ丸.exe"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the zip's exe is not the one built")
endif()
set(readme "${OUT}/unpacked/はじめにお読みください.txt")
file(READ "${readme}" head LIMIT 3 HEX)
if(NOT head STREQUAL "efbbbf")
  message(FATAL_ERROR "the read-me lost its UTF-8 byte order mark (${head})")
endif()
# Its bytes, "ef bb bf e3 ..." (file(READ) as text would drop the CRs).
file(READ "${readme}" bytes HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
string(HEX "ぽこ丸 ${VERSION}" title)
string(REGEX REPLACE "(..)" "\\1 " title "${title}")
if(NOT bytes MATCHES "^ef bb bf ${title}0d 0a ")
  message(FATAL_ERROR "the read-me does not begin with the line ぽこ丸 ${VERSION}")
endif()
string(REPLACE "0d 0a " "" bare "${bytes}")
if(bare MATCHES "(^| )(0d|0a) ")
  message(FATAL_ERROR "the read-me has lines that do not end in CRLF")
endif()
file(READ "${readme}" text)
if(text MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "the read-me holds a placeholder: ${CMAKE_MATCH_0}")
endif()

if(GIT AND SOURCE)
  unset(ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND "${GIT}" -C "${SOURCE}" log -1 --format=%ct
                  OUTPUT_VARIABLE committed OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND committed MATCHES "^[0-9]+$")
    pack_and_unpack("${OUT}/from-commit")
    expect_dates("${OUT}/from-commit" ${committed} "the last commit's time")
  endif()
endif()
file(REMOVE_RECURSE "${OUT}")

# Two clean builds of the same sources, made with the steps of scripts/package (the tests
# left out): each from its own copy in its own folder (paths of different lengths), one
# after the other (a build takes seconds, so they link and pack at different times), in
# different time zones. The exe and the zip must come out byte for byte the same,
# and neither exe may hold the folder it was built in.
# The exe is built without SOURCE_DATE_EPOCH, as scripts/package builds it (the linker
# would take it for the header's time and hide a link time stamp). The packaging takes
# the zip's date from git in a clone; these copies are no clones, so the test hands it the
# last commit's time in SOURCE_DATE_EPOCH.
#   cmake -DSOURCE=checkout -DWORK=dir -DGIT=git -DCPACK=cpack -DVERSION=x.y.z [-DKEEP=1]
#         -P reproducible_release_test.cmake
# KEEP leaves both builds in place when they differ.
string(RANDOM LENGTH 6 ALPHABET abcdefghijklmnopqrstuvwxyz tag)
set(root "${WORK}-${tag}")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}")

# The sources a clone of this checkout would have, with the edits not yet committed.
execute_process(COMMAND "${GIT}" -c core.quotePath=false -C "${SOURCE}" ls-files --cached --others --exclude-standard
                OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE}: ${rc}")
endif()
string(REPLACE "\n" ";" names "${listed}")
set(present "")
foreach(name IN LISTS names)
  if(NOT name STREQUAL "" AND EXISTS "${SOURCE}/${name}")
    string(APPEND present "${name}\n")
  endif()
endforeach()
file(WRITE "${root}/files.txt" "${present}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${root}/sources.tar" "--files-from=${root}/files.txt"
                WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not pack the sources: ${rc}")
endif()

execute_process(COMMAND "${GIT}" -C "${SOURCE}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no commit time in ${SOURCE}")
endif()

function(build_release copy zone)
  file(MAKE_DIRECTORY "${copy}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${root}/sources.tar" WORKING_DIRECTORY "${copy}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not unpack the sources into ${copy}: ${rc}")
  endif()
  set(ENV{TZ} "${zone}")
  unset(ENV{SOURCE_DATE_EPOCH})
  foreach(step "--preset;win32;-DBUILD_TESTING=OFF"
               "--build;--preset;win32;--target;pokomaru;-j4")
    execute_process(COMMAND "${CMAKE_COMMAND}" ${step} WORKING_DIRECTORY "${copy}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cmake ${step} failed in ${copy}:\n${out}")
    endif()
  endforeach()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  execute_process(COMMAND "${CPACK}" --config build/win32/CPackConfig.cmake WORKING_DIRECTORY "${copy}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed in ${copy}:\n${out}")
  endif()
endfunction()

set(first "${root}/a")
set(second "${root}/elsewhere/in/a/longer/folder")
build_release("${first}" UTC)
build_release("${second}" Asia/Tokyo)

set(exe "build/win32/ぽこ丸.exe")
set(zip "build/win32/package/ぽこ丸-${VERSION}-win32.zip")
set(failures "")
foreach(copy IN ITEMS "${first}" "${second}")
  file(STRINGS "${copy}/${exe}" leaked REGEX "${root}")
  if(leaked)
    string(APPEND failures "the exe built in ${copy} holds its folder: ${leaked}\n")
  endif()
endforeach()
foreach(made IN ITEMS "${exe}" "${zip}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${first}/${made}" "${second}/${made}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(SHA256 "${first}/${made}" one)
    file(SHA256 "${second}/${made}" two)
    string(APPEND failures "${made} differs between the two builds: ${one} vs ${two}\n")
  endif()
endforeach()

if(failures AND KEEP)
  message(FATAL_ERROR "${failures}(both builds kept in ${root})")
endif()
file(REMOVE_RECURSE "${root}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()

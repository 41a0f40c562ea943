cmake_minimum_required(VERSION 3.25)
# Runs the configure step's home-page check on good and bad values, each in a cmake of
# its own (a refusal ends the process).
#   cmake -DCHECK=<path of home_page_check.cmake> -P home_page_check_test.cmake
set(accepted
  "https://www.korvos.example/"
  "http://localhost"
  "https://a.b-c.example:8443/path/page.html?x=1&y=%20#top")
set(refused
  "calc.exe"
  "C:\\Windows\\system32\\cmd.exe"
  "file:///C:/Windows/"
  "ftp://files.example/"
  "https://"
  "https:///path"
  "https://-bad.example/"
  "https://user@host.example/"
  "https://a.example/two words"
  "https://a.example/\"quoted\""
  "https://a.example/it's"
  "https://a.example/back\\slash"
  "https://a.example/ページ"
  " https://a.example/"
  "https://a.example/\n")
set(failures "")
foreach(expect accepted refused)
  foreach(value IN LISTS ${expect})
    execute_process(COMMAND ${CMAKE_COMMAND} "-DVALUE=${value}" -P "${CHECK}"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(expect STREQUAL "accepted" AND NOT rc EQUAL 0)
      string(APPEND failures "refused a good address: '${value}'\n")
    elseif(expect STREQUAL "refused" AND rc EQUAL 0)
      string(APPEND failures "accepted a bad address: '${value}'\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "home page check: all cases as expected")

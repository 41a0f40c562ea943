# pokomaru_check_home_page(VALUE): stops the configure step unless VALUE is an http:// or
# https:// address with a host. The value goes to the shell's "open" and into a C++
# literal, so a command line, a local path, a space, a quote or a backslash must never
# get through, nor anything beyond printable ASCII.
function(pokomaru_check_home_page value)
  set(host "[A-Za-z0-9]([-A-Za-z0-9.]*[A-Za-z0-9])?(:[0-9]+)?")
  # Printable ASCII after the host, without space, quotes or backslash.
  set(rest "(/[]!#-&(-[^-~]*)?")
  if(NOT value MATCHES "^https?://${host}${rest}$")
    message(FATAL_ERROR
      "POKOMARU_HOME_PAGE='${value}' is not an http:// or https:// address with a host "
      "(printable ASCII, no spaces, quotes or backslashes).")
  endif()
endfunction()

# As a script (cmake -DVALUE=... -P home_page_check.cmake) it checks one value.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
  pokomaru_check_home_page("${VALUE}")
endif()

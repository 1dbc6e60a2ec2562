# Runs one whole-program case: copies the case's input files into a fresh
# directory, runs the program there with the case's answers on standard input
# and compares what it must.
#
#   cmake -DPROGRAM=<vorax> -DCASE=<tests/cases/name> -DWORK=<empty dir>
#         [-DBALANCE=<check_case>] -P run_case.cmake
#
# With BALANCE, the balance summaries the run wrote are checked too, against
# the case's balance_bounds when it has one (check_case balance).
#
# A case directory holds:
#   README         two lines: what the case checks
#   answers        the terminal input
#   input/         files copied into the run directory
#   expected/status          the exit status
#   expected/terminal        the terminal output, exactly
#   expected/<file>          an output file, exactly
#   expected/<file>.head     the first lines of an output file (or of the terminal)
#   expected/<file>.tail     the last lines of an output file (or of the terminal)
#   expected/<file>.exists   an output file that must exist (its content is not compared)
#   expected/<file>.absent   an output file that must not exist
# Lines are compared without trailing blanks.

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/prepare_case.cmake)
prepare_case(run_case.cmake PROGRAM CASE WORK)

execute_process(
  COMMAND "${PROGRAM}"
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE "${CASE}/answers"
  OUTPUT_VARIABLE terminal
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

set(failures "")

# Text split into lines without trailing blanks; a final line end does not
# make an empty last line.
function(normalised_lines text out)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "[ \t]+$" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(compare what actual expected mode)
  normalised_lines("${actual}" a)
  normalised_lines("${expected}" e)
  string(LENGTH "${e}" n)
  string(LENGTH "${a}" an)
  if(mode STREQUAL "exact" OR an LESS n)
    set(part "${a}")
  elseif(mode STREQUAL "head")
    # The expected lines and then the end of the text or of a line.
    string(SUBSTRING "${a}" 0 ${n} part)
    if(an GREATER n)
      string(SUBSTRING "${a}" ${n} 1 next)
      if(NOT next STREQUAL "\n")
        set(part "${part}...")
      endif()
    endif()
  else()
    math(EXPR from "${an} - ${n}")
    string(SUBSTRING "${a}" ${from} ${n} part)
    if(from GREATER 0)
      math(EXPR before "${from} - 1")
      string(SUBSTRING "${a}" ${before} 1 prev)
      if(NOT prev STREQUAL "\n")
        set(part "...${part}")
      endif()
    endif()
  endif()
  if(NOT part STREQUAL e)
    set(failures "${failures}\n--- ${what} (${mode}): expected\n${e}\n--- found\n${part}\n" PARENT_SCOPE)
  endif()
endfunction()

file(READ "${CASE}/expected/status" want_status)
string(STRIP "${want_status}" want_status)
if(NOT status STREQUAL want_status)
  set(failures "${failures}\nexit status ${status}, expected ${want_status}")
endif()

file(GLOB expected_files RELATIVE "${CASE}/expected" "${CASE}/expected/*")
foreach(name IN LISTS expected_files)
  if(name STREQUAL "status")
    continue()
  endif()
  file(READ "${CASE}/expected/${name}" want)
  if(name MATCHES "^(.*)\\.exists$")
    if(NOT EXISTS "${WORK}/${CMAKE_MATCH_1}")
      set(failures "${failures}\nfile ${CMAKE_MATCH_1} was not written")
    endif()
    continue()
  endif()
  if(name MATCHES "^(.*)\\.absent$")
    if(EXISTS "${WORK}/${CMAKE_MATCH_1}")
      set(failures "${failures}\nfile ${CMAKE_MATCH_1} exists")
    endif()
    continue()
  endif()
  set(mode exact)
  set(file "${name}")
  if(name MATCHES "^(.*)\\.(head|tail)$")
    set(file "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
  endif()
  if(file STREQUAL "terminal")
    compare("terminal" "${terminal}" "${want}" ${mode})
  elseif(NOT EXISTS "${WORK}/${file}")
    set(failures "${failures}\nfile ${file} was not written")
  else()
    file(READ "${WORK}/${file}" got)
    compare("${file}" "${got}" "${want}" ${mode})
  endif()
endforeach()

if(DEFINED BALANCE)
  execute_process(
    COMMAND "${BALANCE}" balance "${WORK}" "${CASE}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE balance_errors
    RESULT_VARIABLE balance_status)
  if(NOT balance_status STREQUAL "0")
    set(failures "${failures}\nbalance checks failed (status ${balance_status})\n${out}${balance_errors}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "case ${CASE}:${failures}\n--- standard error:\n${errors}")
endif()

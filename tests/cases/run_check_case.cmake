# Runs a verification case: copies its input files into a fresh directory,
# runs the program there once for each answers file of RUNS, in order, each
# run to end with exit status 0 and the stop text, then checks the numbers
# of the files the runs wrote with the case's checks and their balance
# summaries against the case's balance_bounds (check_case balance).
#
#   cmake -DPROGRAM=<vorax> -DCHECK=<check_case> -DCASE=<tests/cases/name>
#         -DWORK=<empty dir> -DRUNS=answers[;answers_2...] -P run_check_case.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/prepare_case.cmake)
prepare_case(run_check_case.cmake PROGRAM CHECK CASE WORK RUNS)

foreach(answers IN LISTS RUNS)
  execute_process(
    COMMAND "${PROGRAM}"
    WORKING_DIRECTORY "${WORK}"
    INPUT_FILE "${CASE}/${answers}"
    OUTPUT_VARIABLE terminal
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  string(REGEX REPLACE "[ \t\n]+$" "" terminal "${terminal}")
  if(NOT status STREQUAL "0" OR NOT terminal MATCHES "Simulation completed$")
    message(FATAL_ERROR "case ${CASE}, run ${answers}: exit status ${status}\n--- terminal:\n${terminal}\n--- standard error:\n${errors}")
  endif()
endforeach()

get_filename_component(kind "${CASE}" NAME)
foreach(what IN ITEMS "${kind}" balance)
  set(args "${kind}" "${WORK}")
  if(what STREQUAL "balance")
    set(args balance "${WORK}" "${CASE}")
  endif()
  execute_process(
    COMMAND "${CHECK}" ${args}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "case ${CASE}: ${what} checks failed (status ${status})\n${out}${errors}")
  endif()
endforeach()

# Runs a whole-program case of talven whose flow-rate file is written by the
# fixture writer: stages a copy of the case with that file among its inputs,
# then runs the copy as every other case.
#
#   cmake -DPROGRAM=<talven> -DFIXTURE=<bcnfr_fixture> -DFIXTURE_CASE=<name> -DFIXTURE_FILE=<Bcnfr.id>
#         -DCASE=<tests/cases/name> -DWORK=<dir> -DCASE_RUNNER=<run_case.cmake> -P run_talven_case.cmake

cmake_minimum_required(VERSION 3.20)

foreach(v PROGRAM FIXTURE FIXTURE_CASE FIXTURE_FILE CASE WORK CASE_RUNNER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run_talven_case.cmake needs -D${v}=...")
  endif()
endforeach()

set(staged "${WORK}.case")
file(REMOVE_RECURSE "${staged}")
file(COPY "${CASE}/" DESTINATION "${staged}")
file(MAKE_DIRECTORY "${staged}/input")
execute_process(
  COMMAND "${FIXTURE}" "${FIXTURE_CASE}" "${staged}/input/${FIXTURE_FILE}"
  RESULT_VARIABLE written
  ERROR_VARIABLE errors)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the fixture ${FIXTURE_FILE} was not written: ${errors}")
endif()

set(CASE "${staged}")
include("${CASE_RUNNER}")

# Runs vorax on the case's input, then talven on the flow-rate file of that
# run, then check_zone_sums on the two listings and check_case on the run's
# balance summaries.
#
#   cmake -DVORAX=<vorax> -DTALVEN=<talven> -DCHECK=<check_zone_sums> -DBALANCE=<check_case>
#         -DCASE=<this folder> -DWORK=<dir> -P run_end_to_end.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../prepare_case.cmake)
prepare_case(run_end_to_end.cmake VORAX TALVEN CHECK BALANCE CASE WORK)

# A program run on its answers, which must end normally with its stop text.
function(run_program name program answers stop)
  execute_process(
    COMMAND "${program}"
    WORKING_DIRECTORY "${WORK}"
    INPUT_FILE "${CASE}/${answers}"
    OUTPUT_VARIABLE terminal
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  string(FIND "${terminal}" "${stop}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${name} ended with status ${status}:\n${terminal}\n${errors}")
  endif()
endfunction()

run_program(vorax "${VORAX}" answers " Simulation completed")
run_program(talven "${TALVEN}" answers_talven " Calculation Completed")

execute_process(
  COMMAND "${CHECK}" "${WORK}/O.bcf.run1" "${WORK}/O.bczf.out1" "${CASE}/zone_boxes"
  OUTPUT_VARIABLE report
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zone sums differ from the flow listing:\n${errors}")
endif()
message(STATUS "${report}")

execute_process(
  COMMAND "${BALANCE}" balance "${WORK}" "${CASE}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the balance summaries do not close:\n${out}${errors}")
endif()

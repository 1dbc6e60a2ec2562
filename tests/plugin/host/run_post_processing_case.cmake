# Runs vorax on a case in a fresh directory, checks its map files with CHECK,
# then runs the test host TESTHOST there on the menu command "VORAX
# Post-processing..." and compares what it prints with EXPECTED.
#
#   cmake -DVORAX=<vorax> -DCHECK=<check_post_maps> -DTESTHOST=<post_testhost>
#         -DCASE=<tests/cases/name> -DEXPECTED=<file> -DWORK=<dir> -P run_post_processing_case.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../../cases/prepare_case.cmake)
prepare_case(run_post_processing_case.cmake VORAX CHECK TESTHOST CASE EXPECTED WORK)

execute_process(
  COMMAND "${VORAX}"
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE "${CASE}/answers"
  OUTPUT_VARIABLE terminal
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
string(FIND "${terminal}" " Simulation completed" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "vorax ended with status ${status}:\n${terminal}\n${errors}")
endif()

execute_process(
  COMMAND "${CHECK}" "${WORK}"
  OUTPUT_VARIABLE report
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the map files read through the plug-in differ from the listing:\n${errors}")
endif()
message(STATUS "${report}")

# The second and fifth data sets of the pressure map, along row 1, as contours.
execute_process(
  COMMAND "${TESTHOST}" --file Pmap.run1
          --modal "TfrmPostProcessingForm: click btnReadData; set clbDataSet[1] 1; set clbDataSet[4] 1; set rgPlotDirection Row; set adeWhich 1; set rgPlotType \"Contour Diagram\"; click btnOK"
          stand-in-project + menu "VORAX Post-processing..."
          + log LayerAddByTemplate DataLayerSetTriangulatedData ImportTextToLayerByHandle + layers
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the test host ended with ${status}:\n${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the test host printed:\n${out}\ninstead of:\n${expected}")
endif()

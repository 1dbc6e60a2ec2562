# Runs vorax on a case in a fresh directory, checks its map files with CHECK,
# then runs the test host TESTHOST there on the plug-in LIBRARY: a new project,
# the menu command "VORAX Post-processing..." and the host calls that send
# its data and charts. What it prints from the post-processing form on must
# be EXPECTED, the layer handles (which follow the project's own layers) left
# out.
#
#   cmake -DVORAX=<vorax> -DCHECK=<check_post_maps> -DTESTHOST=<ane_testhost> -DLIBRARY=<VORAX_GUI.so>
#         -DCASE=<tests/cases/name> -DEXPECTED=<file> -DWORK=<dir> -P run_post_processing_case.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../../cases/prepare_case.cmake)
prepare_case(run_post_processing_case.cmake VORAX CHECK TESTHOST LIBRARY CASE EXPECTED WORK)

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
  COMMAND "${TESTHOST}" --plugin "${LIBRARY}"
          --modal "TCoordForm: click BitBtn1" --modal "TVORAXForm: click BitBtnOK" --file Pmap.run1
          --modal "TfrmPostProcessingForm: click btnReadData; set clbDataSet[1] 1; set clbDataSet[4] 1; set rgPlotDirection Row; set adeWhich 1; set rgPlotType \"Contour Diagram\"; click btnOK"
          new + menu "VORAX Post-processing..." + log DataLayerSetTriangulatedData ImportTextToLayerByHandle
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the test host ended with ${status}:\n${errors}")
endif()
string(FIND "${out}" "new = true (-1)\n" new_at)
string(FIND "${out}" "modal TfrmPostProcessingForm:" form_at)
if(new_at LESS 0 OR form_at LESS new_at)
  message(FATAL_ERROR "no new project, or no post-processing form after it:\n${out}")
endif()
string(SUBSTRING "${out}" ${form_at} -1 out)
string(REGEX REPLACE "\\(1, [0-9]+, " "(1, <layer>, " out "${out}")
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the test host printed:\n${out}\ninstead of:\n${expected}")
endif()

# Runs vorax on a case in a fresh directory, then the test host TESTHOST there
# on the plug-in LIBRARY: a new project with observation elevations, one
# observation point at elevation 6 that the block-list functions place in
# cell (25, 0), the menu command "VORAX Time Series..." on "Pmap.run1", the
# data saved as "ts.txt" and the picture as "ts.svg". CHECK then compares
# them with the map file, and rsvg-convert, where installed, renders the
# picture at its size.
#
#   cmake -DVORAX=<vorax> -DCHECK=<check_time_series> -DTESTHOST=<ane_testhost> -DLIBRARY=<VORAX_GUI.so>
#         -DCASE=<tests/cases/name> -DFIXTURES=<dir> -DWORK=<dir> -P run_time_series_case.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../../cases/prepare_case.cmake)
prepare_case(run_time_series_case.cmake VORAX CHECK TESTHOST LIBRARY CASE FIXTURES WORK)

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

set(new_project --plugin "${LIBRARY}" --modal "TCoordForm: click BitBtn1"
                --modal "TVORAXForm: set cbObsElev 1\; click BitBtnOK")
# A project whose options do not yet make the layer of observation points
# gets it as the user would add it.
execute_process(
  COMMAND "${TESTHOST}" ${new_project} new + layers
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE out
  RESULT_VARIABLE status)
set(add_points)
if(NOT out MATCHES "layer [0-9]+ \"Observation Points\"")
  set(add_points add-layers "${FIXTURES}/observation_points_layer.txt" +)
endif()

set(empty "Observation Points.Observation Elevation1")
execute_process(
  COMMAND "${TESTHOST}" ${new_project}
          --eval "NumRows()=1" --eval "NumColumns()=50"
          --eval "BL_InitializeGridInformation(\"VORAX Grid\",1)=true"
          --eval "If(IsNumber(IsLayerEmpty(${empty})), IsLayerEmpty(${empty}), 2)=0"
          --eval "BL_AddVertexLayer(\"Observation Points\")=true"
          --eval "BL_GetCountOfCellLists() - 1=0" --eval "BL_GetCountOfACellList(0) - 1=0"
          --eval "BL_GetCellColumn(0,0) - 1=25" --eval "BL_GetCellRow(0,0) - 1=0"
          --eval "BL_FreeAllBlockLists()=true"
          --file Pmap.run1 --file ts.txt --file ts.svg
          --modal "TfrmTimeSeries: click btnSave; click Bitmap2; click BitBtn1"
          new + ${add_points} export-text "Observation Points" "${FIXTURES}/observation_points_contours.txt"
          + menu "VORAX Time Series..."
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
# The node layer of the elevation comes from the project dialog's element-layer table.
string(FIND "${out}" "The project dialog's tables cannot answer yet." no_tables)
if(NOT no_tables EQUAL -1)
  message("SKIPPED: the project dialog cannot give the node layers' elevations yet:\n${out}")
  return()
endif()
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR out MATCHES "message error")
  message(FATAL_ERROR "the test host ended with ${status}:\n${out}\n${errors}")
endif()

execute_process(
  COMMAND "${CHECK}" "${WORK}" 25 0 1
  OUTPUT_VARIABLE report
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "what the time series saved differs from the map file:\n${errors}\n${out}")
endif()
message(STATUS "${report}")

find_program(RSVG rsvg-convert)
if(RSVG)
  set(SVG "${WORK}/ts.svg")
  set(PNG "${WORK}/ts.png")
  include(${CMAKE_CURRENT_LIST_DIR}/../platform/render_svg.cmake)
else()
  message(STATUS "rsvg-convert is not installed: the picture is not rendered")
endif()

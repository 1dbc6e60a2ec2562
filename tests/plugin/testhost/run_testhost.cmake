# Runs ane_testhost with ARGS ("|" between the words), in the folder WORKDIR when
# one is given, and compares its standard output with the file EXPECTED; the
# run must succeed and print no error.
string(REPLACE "|" ";" args "${ARGS}")
if(NOT DEFINED WORKDIR)
  set(WORKDIR .)
endif()
execute_process(COMMAND ${TESTHOST} ${args} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ane_testhost ended with ${status}:\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "ane_testhost printed:\n${out}\ninstead of:\n${expected}")
endif()

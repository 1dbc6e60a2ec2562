# Runs ane_testhost with ARGS ("|" between the words) and compares its standard
# output with the file EXPECTED; the run must succeed and print no error.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TESTHOST} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ane_testhost ended with ${status}:\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "ane_testhost printed:\n${out}\ninstead of:\n${expected}")
endif()

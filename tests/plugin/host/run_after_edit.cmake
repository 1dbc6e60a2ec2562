# Runs ane_testhost with ARGS ("|" between the words) and compares what it
# printed from the line that begins with "edit = " on (a new project's
# template before it is not the point) with the file EXPECTED; the run must
# succeed and print no error. A ";" in a word (form scripts) stays in the word.
string(REPLACE ";" "\\;" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
execute_process(COMMAND ${TESTHOST} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ane_testhost ended with ${status}:\n${err}")
endif()
string(FIND "${out}" "edit = " at)
if(at LESS 0)
  message(FATAL_ERROR "ane_testhost printed no edit:\n${out}")
endif()
string(SUBSTRING "${out}" ${at} -1 out)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "ane_testhost printed:\n${out}\ninstead of:\n${expected}")
endif()

# Runs ane_testhost with ARGS ("|" between the words), in the folder WORKDIR
# when one is given, and compares what it printed from the first line that
# begins with FROM ("edit = " when not given; what comes before, such as a new
# project's template, is not the point) with the file EXPECTED; the run must
# succeed and print no error. A ";" in a word (form scripts) stays in the word.
string(REPLACE ";" "\\;" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
if(NOT DEFINED FROM)
  set(FROM "edit = ")
endif()
if(NOT DEFINED WORKDIR)
  set(WORKDIR .)
endif()
execute_process(COMMAND ${TESTHOST} ${args} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ane_testhost ended with ${status}:\n${err}")
endif()
string(FIND "\n${out}" "\n${FROM}" at)
if(at LESS 0)
  message(FATAL_ERROR "ane_testhost printed no line beginning with ${FROM}:\n${out}")
endif()
string(SUBSTRING "${out}" ${at} -1 out)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "ane_testhost printed:\n${out}\ninstead of:\n${expected}")
endif()

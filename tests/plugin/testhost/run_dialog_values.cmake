# The dialog command's state text and template filling as a reviewer runs
# them: the fresh text (428 lines, "EdVersion" first), the same bytes saved by
# "Save to "Val" file", loaded back and printed again, and the sample template
# filled with the fresh dialog's values (EXPECTED with CR LF line ends).
# Variables: TESTHOST, TEMPLATE, EXPECTED, WORK (folder to make).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(testhost out_file)
  execute_process(COMMAND ${TESTHOST} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_FILE ${WORK}/${out_file} ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "ane_testhost ${ARGN} ended with ${status}:\n${err}")
  endif()
endfunction()

function(same a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${a} ${WORK}/${b} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

testhost(fresh.val dialog values)
# Read as hexadecimal: a text read keeps no CR. The text is ASCII, so no
# pair of digits matched here straddles two bytes.
file(READ ${WORK}/fresh.val fresh HEX)
string(REPLACE "0d0a" "" bare "${fresh}")
string(LENGTH "${fresh}" length)
string(LENGTH "${bare}" bare_length)
math(EXPR count "(${length} - ${bare_length}) / 4")
string(FIND "${bare}" "0a" stray_lf)
string(FIND "${bare}" "0d" stray_cr)
# "EdVersion" CR LF "1.73" CR LF
string(FIND "${fresh}" "456456657273696f6e0d0a312e37330d0a" version_at)
if(NOT count EQUAL 428 OR NOT version_at EQUAL 0 OR stray_lf GREATER -1 OR stray_cr GREATER -1)
  message(FATAL_ERROR "the fresh text is not 428 lines ended by CR LF, EdVersion first")
endif()

testhost(save.out --file ${WORK}/saved.val dialog click btnSaveDefault)
same(fresh.val saved.val)
testhost(again.val dialog load ${WORK}/saved.val values)
same(fresh.val again.val)

testhost(filled.met dialog fill ${TEMPLATE})
file(READ ${EXPECTED} expected)
string(REPLACE "\n" "\r\n" expected "${expected}")
file(WRITE ${WORK}/expected.met "${expected}")
same(filled.met expected.met)

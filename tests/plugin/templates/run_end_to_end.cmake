# A host user's round, in a fresh folder that holds a copy of the library, its
# two templates and the two programs: a new project is stored in s.txt,
# released, restored and stored again in s2.txt, and "Run VORAX" runs with the
# first choice, in the order COMMANDS gives ("|" between the words). The two
# stored texts must agree, and the export must hand the host the text it left
# in "LastTemplate.met", filled from "vorax.met" line for line.
# Variables: TESTHOST, LIBRARY, TEMPLATES (folder), WORK (folder to make), COMMANDS.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${LIBRARY} ${TEMPLATES}/vorax.met ${TEMPLATES}/talven.met DESTINATION ${WORK})
file(TOUCH ${WORK}/vorax ${WORK}/talven)
get_filename_component(library_name ${LIBRARY} NAME)
string(REPLACE "|" ";" commands "${COMMANDS}")
execute_process(
  COMMAND ${TESTHOST} --plugin ./${library_name}
          --modal "TCoordForm: click BitBtn1" --modal "TVORAXForm: click BitBtnOK"
          --modal "TRunForm: set rgRunChoice 0; click btnRun"
          ${commands}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ane_testhost ended with ${status}:\n${err}\n${out}")
endif()

string(FIND "${out}" "new = true (-1)\n" new_at)
string(FIND "${out}" "modal TRunForm: set rgRunChoice 0; click btnRun\n" run_at)
if(new_at LESS 0 OR run_at LESS new_at)
  message(FATAL_ERROR "no new project, or no run form after it:\n${out}")
endif()

file(READ ${WORK}/s.txt stored)
file(READ ${WORK}/s2.txt restored)
if(NOT stored STREQUAL restored)
  message(FATAL_ERROR "the restored project stores\n${restored}\ninstead of\n${stored}")
endif()

# The export's text follows the run form's line, up to the next command's output.
string(LENGTH "modal TRunForm: set rgRunChoice 0; click btnRun\n" run_length)
math(EXPR text_at "${run_at} + ${run_length}")
string(SUBSTRING "${out}" ${text_at} -1 exported)
file(READ ${WORK}/LastTemplate.met last)
if(NOT exported STREQUAL last)
  message(FATAL_ERROR "the export printed\n${exported}\nbut LastTemplate.met holds\n${last}")
endif()
file(STRINGS ${TEMPLATES}/vorax.met template_lines)
file(STRINGS ${WORK}/LastTemplate.met filled_lines)
list(LENGTH template_lines template_count)
list(LENGTH filled_lines filled_count)
if(NOT template_count EQUAL filled_count OR template_count LESS 100)
  message(FATAL_ERROR "LastTemplate.met has ${filled_count} lines, vorax.met ${template_count}")
endif()

# The plug-in library's dynamic symbol table holds GetANEFunctions and nothing
# else it defines. Run with -DLIBRARY=<path>.
execute_process(COMMAND nm -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX REPLACE "[0-9a-fA-F]+ [A-Za-z] " "" names "${symbols}")
string(STRIP "${names}" names)
if(NOT names STREQUAL "GetANEFunctions")
  message(FATAL_ERROR "exported besides GetANEFunctions or instead of it:\n${symbols}")
endif()

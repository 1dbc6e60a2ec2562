# What every case script does first: checks that it was given the variables
# it needs (the names after the script's own), then copies the case's input
# files into a fresh run directory WORK.
function(prepare_case script)
  foreach(v IN LISTS ARGN)
    if(NOT DEFINED ${v})
      message(FATAL_ERROR "${script} needs -D${v}=...")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  file(GLOB inputs "${CASE}/input/*")
  foreach(f IN LISTS inputs)
    file(COPY "${f}" DESTINATION "${WORK}")
  endforeach()
endfunction()

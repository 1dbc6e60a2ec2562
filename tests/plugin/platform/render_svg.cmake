# Renders the SVG picture SVG (written first by WRITER when given) with
# rsvg-convert and checks that the PNG has the picture's width and height.
# Prints "SKIPPED" and stops where rsvg-convert is not installed.
#
#   cmake [-DWRITER=<program>] -DSVG=<file> -DPNG=<file> -P render_svg.cmake

cmake_minimum_required(VERSION 3.20)
find_program(RSVG rsvg-convert)
if(NOT RSVG)
  message("SKIPPED: rsvg-convert is not installed")
  return()
endif()
if(WRITER)
  execute_process(COMMAND "${WRITER}" "${SVG}" RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${WRITER} ended with ${status}: ${errors}")
  endif()
endif()
file(READ "${SVG}" svg LIMIT 400)
if(NOT svg MATCHES "<svg [^>]*width=\"([0-9]+)\" height=\"([0-9]+)\"")
  message(FATAL_ERROR "no width and height in ${SVG}:\n${svg}")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
file(REMOVE "${PNG}")
execute_process(COMMAND "${RSVG}" -f png -o "${PNG}" "${SVG}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "rsvg-convert ended with ${status}: ${errors}")
endif()
# The PNG header: the signature, then the IHDR chunk with width and height
# as 4-byte big-endian numbers at bytes 16 and 20.
file(READ "${PNG}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 8 png_width)
string(SUBSTRING "${header}" 40 8 png_height)
math(EXPR png_width "0x${png_width}")
math(EXPR png_height "0x${png_height}")
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT png_width EQUAL width OR NOT png_height EQUAL height)
  message(FATAL_ERROR "rsvg-convert made a picture of ${png_width} x ${png_height} (${signature}) of the ${width} x ${height} chart")
endif()
message(STATUS "rendered ${width} x ${height}")

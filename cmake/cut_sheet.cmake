# Renders an SVG sheet and cuts it into image files.
#
#   cmake -DSHEET=file.svg -DFOLDER=out -DRENDERING=file.png -DRSVG_CONVERT=... -DCONVERT=... -P cut_sheet.cmake
#
# Every <svg id="FILE" x="" y="" width="" height=""> inside the sheet becomes FOLDER/FILE. In a BMP whatever is
# transparent turns magenta, the colour key; a GIF is an animation of the square frames that its cell holds in a row.
execute_process(COMMAND "${RSVG_CONVERT}" --output "${RENDERING}" "${SHEET}" COMMAND_ERROR_IS_FATAL ANY)

set(cell_pattern [[<svg id="([^"]+)" x="([0-9]+)" y="([0-9]+)" width="([0-9]+)" height="([0-9]+)"]])
file(READ "${SHEET}" text)
string(REGEX MATCHALL "${cell_pattern}" cells "${text}")

foreach(cell IN LISTS cells)
  string(REGEX MATCH "${cell_pattern}" cell "${cell}")
  set(file "${FOLDER}/${CMAKE_MATCH_1}")
  set(height ${CMAKE_MATCH_5})
  list(APPEND cuts "(" -clone 0 -crop ${CMAKE_MATCH_4}x${height}+${CMAKE_MATCH_2}+${CMAKE_MATCH_3} +repage)
  if(file MATCHES "\\.bmp$")
    list(APPEND cuts -channel A -threshold 50% +channel -background magenta -alpha remove -alpha off -type TrueColor
         -write "BMP3:${file}")
  elseif(file MATCHES "\\.gif$")
    list(APPEND cuts -alpha off -crop ${height}x${height} +repage -set delay 20 -loop 0 -write "${file}")
  elseif(file MATCHES "\\.ico$")
    if(height GREATER 16)
      list(APPEND cuts "(" +clone -resize 16x16 ")")
    endif()
    list(APPEND cuts -type TrueColorAlpha -write "${file}")
  else()
    list(APPEND cuts -strip -write "PNG32:${file}")
  endif()
  list(APPEND cuts -delete 0--1 ")")
endforeach()

file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND "${CONVERT}" -respect-parentheses "${RENDERING}" ${cuts} null: COMMAND_ERROR_IS_FATAL ANY)

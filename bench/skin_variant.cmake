# Copies the sample skin into another folder with one change: another frame kind, or every PNG image made a BMP.
#
#   cmake -DFROM=skin -DTO=folder [-DFRAME_STYLE=kind] [-DCONVERT=magick] -P skin_variant.cmake
#
# A BMP keeps the colour key, magenta, where the PNG is more transparent than opaque, as the sample skin's own BMPs do.
file(GLOB files "${FROM}/*")
file(REMOVE_RECURSE "${TO}")
file(MAKE_DIRECTORY "${TO}")
set(conversions)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "skin.xml")
    continue()
  elseif(CONVERT AND name MATCHES "\\.png$")
    string(REGEX REPLACE "\\.png$" ".bmp" bitmap "${name}")
    list(APPEND conversions "(" "${file}" -channel A -threshold 50% +channel -background magenta -alpha remove
         -alpha off -type TrueColor -write "BMP3:${TO}/${bitmap}" -delete 0--1 ")")
  else()
    file(COPY "${file}" DESTINATION "${TO}")
  endif()
endforeach()
if(conversions)
  execute_process(COMMAND "${CONVERT}" -respect-parentheses xc:none ${conversions} null: COMMAND_ERROR_IS_FATAL ANY)
endif()

file(READ "${FROM}/skin.xml" description)
if(CONVERT)
  string(REPLACE ".png\"" ".bmp\"" description "${description}")
endif()
if(FRAME_STYLE)
  string(REGEX REPLACE "frameStyle=\"[a-z]+\"" "frameStyle=\"${FRAME_STYLE}\"" description "${description}")
endif()
file(WRITE "${TO}/skin.xml" "${description}")

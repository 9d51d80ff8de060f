# Runs instruction_lengths.cpp's check: the program writes out the machine code, the disassembler lists it, and the
# program measures the listed instructions again.
#
#   cmake -DPROGRAM=... -DRUN=... -DOBJDUMP=... -DFOLDER=... -P compare_with_objdump.cmake
foreach(variable PROGRAM RUN OBJDUMP FOLDER)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
get_filename_component(parent "${FOLDER}" DIRECTORY)
get_filename_component(name "${FOLDER}" NAME)

execute_process(COMMAND "${RUN}" "${PROGRAM}" dump "${name}" WORKING_DIRECTORY "${parent}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The machine code could not be written out.")
endif()

file(GLOB sections "${FOLDER}/*.bin")
foreach(section IN LISTS sections)
  string(REGEX REPLACE "\\.bin$" ".lst" listing "${section}")
  execute_process(COMMAND "${OBJDUMP}" -D -w -z -b binary -m i386 "${section}" OUTPUT_FILE "${listing}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not list ${section}.")
  endif()
endforeach()

execute_process(COMMAND "${RUN}" "${PROGRAM}" compare "${name}" WORKING_DIRECTORY "${parent}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The decoder measures instructions differently from ${OBJDUMP}. The listings are in ${FOLDER}.")
endif()
file(REMOVE_RECURSE "${FOLDER}")

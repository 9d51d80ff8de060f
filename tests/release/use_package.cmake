# Packs the build tree BUILD, unpacks the ZIP file as INSTALLED, and builds its example in WORK from nothing else.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE "${WORK}")
run("${CMAKE_CPACK_COMMAND}" --config "${BUILD}/CPackConfig.cmake" -B "${WORK}")
file(ARCHIVE_EXTRACT INPUT "${INSTALLED}.zip" DESTINATION "${WORK}")

# The files that no program below would miss.
foreach(file IN ITEMS lib/quilvo.def README.md
                      licenses/zlib.txt licenses/minizip.txt licenses/libpng.txt licenses/libjpeg-turbo.txt)
  if(NOT EXISTS "${INSTALLED}/${file}")
    message(SEND_ERROR "The package lacks ${file}.")
  endif()
endforeach()

set(example "${INSTALLED}/examples/minimal")
run("${CMAKE_COMMAND}" -S "${example}" -B "${WORK}/minimal" -G Ninja --toolchain "${TOOLCHAIN}"
    "-DCMAKE_PREFIX_PATH=${INSTALLED}" "-DCMAKE_C_FLAGS=-std=c89 -Wall -Wextra -Wpedantic -Werror")
run("${CMAKE_COMMAND}" --build "${WORK}/minimal")

# The GNU linker also reads Microsoft's format, which shows that this import library asks for the right names.
file(GLOB objects "${WORK}/minimal/CMakeFiles/minimal.dir/minimal.*")
list(FILTER objects EXCLUDE REGEX "\\.d$")
run("${CC}" -mwindows ${objects} "${INSTALLED}/lib/Quilvo.lib" -o "${WORK}/minimal/minimal_msvc_library.exe")

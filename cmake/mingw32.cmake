# Cross-compiles for 32-bit Windows with MinGW-w64. The win32 thread model keeps winpthreads out of a DLL
# that lives in other people's processes.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Where tools/setup leaves the libraries that it builds.
if(DEFINED ENV{QUILVO_CACHE})
  set(quilvo_cache "$ENV{QUILVO_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(quilvo_cache "$ENV{XDG_CACHE_HOME}/quilvo")
else()
  set(quilvo_cache "$ENV{HOME}/.cache/quilvo")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH} "${quilvo_cache}/libraries" /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/win32-run" ABSOLUTE)

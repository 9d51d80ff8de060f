# What `cmake --install` and the ZIP package hold.
include(CMakePackageConfigHelpers)

install(TARGETS Quilvo EXPORT QuilvoTargets RUNTIME DESTINATION bin ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(FILES include/quilvo.h DESTINATION include)
install(FILES src/quilvo.def DESTINATION lib)
install(FILES README.md CONTRIBUTING.md DESTINATION .)
install(DIRECTORY docs DESTINATION .)

# An import library in Microsoft's own format, which can link by "_Name@8" and import "Name". Microsoft's lib.exe
# cannot be told to do that by a .def file, and GNU dlltool writes another format.
find_program(LLVM_DLLTOOL llvm-dlltool)
if(LLVM_DLLTOOL)
  set(msvc_library "${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/Quilvo.lib")
  add_custom_command(OUTPUT "${msvc_library}"
    COMMAND "${LLVM_DLLTOOL}" -m i386 -k -d "${PROJECT_SOURCE_DIR}/src/quilvo.def" -l "${msvc_library}"
    DEPENDS src/quilvo.def)
  add_custom_target(msvc_import_library ALL DEPENDS "${msvc_library}")
  install(FILES "${msvc_library}" DESTINATION lib)
else()
  message(WARNING "Without llvm-dlltool the package gets no import library for Microsoft's linker.")
endif()

configure_package_config_file(cmake/QuilvoConfig.cmake.in QuilvoConfig.cmake INSTALL_DESTINATION lib/cmake/Quilvo)
write_basic_package_version_file(QuilvoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT QuilvoTargets NAMESPACE Quilvo:: DESTINATION lib/cmake/Quilvo)
install(FILES "${PROJECT_BINARY_DIR}/QuilvoConfig.cmake" "${PROJECT_BINARY_DIR}/QuilvoConfigVersion.cmake"
        DESTINATION lib/cmake/Quilvo)

if(QUILVO_BUILD_EXAMPLES)
  install(TARGETS gallery RUNTIME DESTINATION bin)
  install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/skin" DESTINATION bin)
  install(DIRECTORY examples/minimal DESTINATION examples)
endif()

# These libraries are linked into the DLL, so their notices travel with it. tools/setup leaves three beside the
# libraries that it builds; zlib comes as a Debian package.
find_file(QUILVO_LICENSE_zlib copyright PATHS /usr/share/doc/libz-mingw-w64-dev NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
foreach(library IN ITEMS zlib minizip libpng libjpeg-turbo)
  find_file(QUILVO_LICENSE_${library} ${library}.txt PATHS /share/licenses)
  if(QUILVO_LICENSE_${library})
    install(FILES "${QUILVO_LICENSE_${library}}" DESTINATION licenses RENAME ${library}.txt)
  else()
    install(CODE "message(FATAL_ERROR \"Set QUILVO_LICENSE_${library} to the file with that library's notice.\")")
  endif()
endforeach()

set(CPACK_GENERATOR ZIP)
set(package_name "Quilvo-${PROJECT_VERSION}-win32")
set(CPACK_PACKAGE_FILE_NAME "${package_name}")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

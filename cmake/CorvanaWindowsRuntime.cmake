# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build with Qt: the DLLs the programs and tests need at run time go beside them in the
# build's program folder, as they go into the portable folder, so that Wine (or a user who starts
# a program from there) finds them: MinGW's C++ runtime, Qt's libraries and the plugins used
# (platforms: the windows and, for tests, offscreen; image formats; the print support; styles).

# MinGW's runtime, where the compiler keeps it.
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "MinGW runtime ${_dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  file(COPY "${_path}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endforeach()

get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core_dll)
  get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(_qt_bin "${_qt_core_dll}" DIRECTORY)
get_filename_component(_qt_prefix "${_qt_bin}" DIRECTORY)
foreach(_module Core Gui Widgets PrintSupport Test)
  file(COPY "${_qt_bin}/Qt6${_module}.dll" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endforeach()
foreach(_plugin platforms/qwindows.dll platforms/qoffscreen.dll platforms/qminimal.dll
                imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll
                printsupport/windowsprintersupport.dll styles/qwindowsvistastyle.dll)
  if(EXISTS "${_qt_prefix}/plugins/${_plugin}")
    get_filename_component(_folder "${_plugin}" DIRECTORY)
    file(COPY "${_qt_prefix}/plugins/${_plugin}"
         DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_folder}")
  endif()
endforeach()

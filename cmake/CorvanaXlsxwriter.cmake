# SPDX-License-Identifier: GPL-3.0-or-later
# libxlsxwriter, which writes the design book's tables as an Excel workbook, as the target
# Corvana::xlsxwriter: the system's library (Debian: libxlsxwriter-dev), or, where the system has
# none to link (the Windows cross-build), its own source compiled here as a small static library
# with the code it bundles (minizip's zip writer, tmpfileplus, md5) and the cross-compiler's zlib
# (Debian: libz-mingw-w64-dev). scripts/xlsxwriter-source fetches that source from Debian's source
# package, the same library with the same patches:
#   cmake ... -DCORVANA_XLSXWRITER_SOURCE=$(scripts/xlsxwriter-source)
set(CORVANA_XLSXWRITER_SOURCE "" CACHE PATH
    "libxlsxwriter's source folder (src/, include/, third_party/), built instead of the system's")

if(CORVANA_XLSXWRITER_SOURCE)
  set(_xlsx "${CORVANA_XLSXWRITER_SOURCE}")
  if(NOT EXISTS "${_xlsx}/src/workbook.c" OR NOT EXISTS "${_xlsx}/include/xlsxwriter.h"
     OR NOT EXISTS "${_xlsx}/third_party/minizip/zip.c")
    message(FATAL_ERROR "CORVANA_XLSXWRITER_SOURCE (${CORVANA_XLSXWRITER_SOURCE}) holds no "
                        "src/workbook.c, include/xlsxwriter.h and third_party/minizip/zip.c")
  endif()
  # The static library of zlib: a DLL of it would be one more file to carry beside the programs.
  find_path(CORVANA_XLSXWRITER_ZLIB_INCLUDE_DIR zlib.h)
  find_library(CORVANA_XLSXWRITER_ZLIB_LIBRARY NAMES libz.a z)
  if(NOT CORVANA_XLSXWRITER_ZLIB_INCLUDE_DIR OR NOT CORVANA_XLSXWRITER_ZLIB_LIBRARY)
    message(FATAL_ERROR "zlib not found for libxlsxwriter's source: install Debian's "
                        "libz-mingw-w64-dev (a cross-build) or zlib1g-dev")
  endif()
  enable_language(C)
  # What its own CMakeLists.txt compiles with its defaults: every file of src/, minizip's writer,
  # tmpfileplus (temporary files in the folder the caller names) and the bundled md5.
  file(GLOB _xlsx_sources "${_xlsx}/src/*.c")
  add_library(xlsxwriter_from_source STATIC ${_xlsx_sources}
    "${_xlsx}/third_party/minizip/ioapi.c" "${_xlsx}/third_party/minizip/zip.c"
    "${_xlsx}/third_party/tmpfileplus/tmpfileplus.c" "${_xlsx}/third_party/md5/md5.c")
  # Its own code, built as its authors build it: their warnings are not ours to fix.
  target_compile_definitions(xlsxwriter_from_source PRIVATE NOCRYPT NOUNCRYPT)
  if(MINGW)
    target_compile_definitions(xlsxwriter_from_source PRIVATE USE_FILE32API)
  endif()
  target_include_directories(xlsxwriter_from_source SYSTEM PUBLIC "${_xlsx}/include")
  target_include_directories(xlsxwriter_from_source PRIVATE "${_xlsx}/include/xlsxwriter"
                                                            "${CORVANA_XLSXWRITER_ZLIB_INCLUDE_DIR}")
  target_link_libraries(xlsxwriter_from_source PUBLIC "${CORVANA_XLSXWRITER_ZLIB_LIBRARY}")
  set_target_properties(xlsxwriter_from_source PROPERTIES C_STANDARD 99
                                                          POSITION_INDEPENDENT_CODE ON)
  add_library(Corvana::xlsxwriter ALIAS xlsxwriter_from_source)
else()
  corvana_import_system_library(xlsxwriter HEADER xlsxwriter.h LIBRARY xlsxwriter
                                PACKAGE libxlsxwriter-dev SOURCE_OPTION CORVANA_XLSXWRITER_SOURCE
                                SCRIPT xlsxwriter-source)
endif()

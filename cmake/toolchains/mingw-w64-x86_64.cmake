# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the tree as Windows programs with Debian's MinGW-w64 (posix threads), tests run
# under Wine: cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
# Without a Qt for MinGW that is the Qt-free part (base, data, engine, sheet, engineering, their
# tests and the Qt-free corvana-cli); with one (CORVANA_QT_MINGW, below) the whole tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Without Qt, one self-contained .exe each: Wine (and a user's machine) finds no MinGW runtime
# DLLs. With Qt, whose DLLs use MinGW's libstdc++-6.dll, the programs use it too (one C++ runtime
# in a process), and the build puts the runtime DLLs beside them.
if(NOT CORVANA_QT_MINGW)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()
# ctest runs the test programs through Wine.
find_program(CORVANA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(CORVANA_WINE NAMES wine64 wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVANA_WINE})

# The windows too when a Qt for MinGW is given (scripts/qt-mingw prints its prefix):
#   -DCORVANA_QT_MINGW=/var/cache/corvana/qt-…-mingw64-…
# Its folder joins the search root, so that find_package(Qt6) finds that Qt and no other.
if(CORVANA_QT_MINGW)
  list(APPEND CMAKE_FIND_ROOT_PATH "${CORVANA_QT_MINGW}")
  set(CORVANA_BUILD_GUI ON CACHE BOOL "Qt for MinGW given (CORVANA_QT_MINGW)" FORCE)
else()
  set(CORVANA_BUILD_GUI OFF CACHE BOOL "No Qt for Windows given (CORVANA_QT_MINGW)" FORCE)
endif()
set(CORVANA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest built from source")

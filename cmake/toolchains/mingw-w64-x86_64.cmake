# Cross-builds the Qt-free part of the tree (base, data, engine, sheet, engineering, their tests
# and the Qt-free corvana-cli) as Windows programs with Debian's MinGW-w64 (posix threads), run
# under Wine: cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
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
# One self-contained .exe each: Wine (and a user's machine) finds no MinGW runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# ctest runs the test programs through Wine.
find_program(CORVANA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(CORVANA_WINE NAMES wine64 wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVANA_WINE})

set(CORVANA_BUILD_GUI OFF CACHE BOOL "No Qt for Windows on this machine" FORCE)
set(CORVANA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest built from source")

# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: the MIME database and the desktop entries' MIME cache of the prefix,
# remade as a package's triggers remake them for /usr, so that a prefix such as ~/.local knows
# *.cvproj and the programs that open it. A DESTDIR install (cpack) makes neither: a package
# ships no cache, the system that installs it makes them.
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(corvana_cache_tools update-mime-database update-desktop-database)
set(corvana_cache_folders share/mime share/applications)
foreach(tool folder IN ZIP_LISTS corvana_cache_tools corvana_cache_folders)
  find_program(corvana_${tool} ${tool})
  if(NOT corvana_${tool})
    message(STATUS "No ${tool} here: run it on ${CMAKE_INSTALL_PREFIX}/${folder} for the project type")
    continue()
  endif()
  execute_process(COMMAND ${corvana_${tool}} "${CMAKE_INSTALL_PREFIX}/${folder}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "${tool} ${CMAKE_INSTALL_PREFIX}/${folder} failed")
  endif()
endforeach()

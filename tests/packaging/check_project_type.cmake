# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop on the installed tree makes of a project file: its type by the shared MIME
# database and the program that opens it by default, asked through xdg-mime as a GNOME session
# asks (gio reads the database). The data are SHARE's (the tree's share folder, with its MIME
# database and desktop-entry cache made) before the system's, as in a session; no user's
# settings take part.
function(check_project_type SHARE SCRATCH)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH}/data-home ${SCRATCH}/config ${SCRATCH}/files)
  set(desktop ${CMAKE_COMMAND} -E env --unset=KDE_FULL_SESSION --unset=KDE_SESSION_VERSION
      --unset=GNOME_DESKTOP_SESSION_ID --unset=MATE_DESKTOP_SESSION_ID --unset=DESKTOP_SESSION
      --unset=XDG_MENU_PREFIX XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local
      XDG_DATA_HOME=${SCRATCH}/data-home XDG_DATA_DIRS=${SHARE}:/usr/share
      XDG_CONFIG_HOME=${SCRATCH}/config XDG_CONFIG_DIRS=${SCRATCH}/config)
  find_program(XDG_MIME xdg-mime REQUIRED)

  # A project by the names users give it (a Chinese name with spaces, an extension in capitals
  # as Windows leaves it); plain JSON stays JSON.
  foreach(case "plan.cvproj=application/x-corvana-project"
               "某厂 1# 配电房.cvproj=application/x-corvana-project"
               "PLAN.CVPROJ=application/x-corvana-project"
               "plan.json=application/json")
    string(REGEX MATCH "^(.*)=(.*)$" _ "${case}")
    set(name "${CMAKE_MATCH_1}")
    set(expected "${CMAKE_MATCH_2}")
    file(WRITE "${SCRATCH}/files/${name}" "{\"format\": \"corvana-project\", \"version\": 1}\n")
    execute_process(COMMAND ${desktop} ${XDG_MIME} query filetype "${SCRATCH}/files/${name}"
                    OUTPUT_VARIABLE type ERROR_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT type STREQUAL expected)
      message(FATAL_ERROR "${name} is '${type}', not ${expected} ${said}")
    endif()
  endforeach()

  execute_process(COMMAND ${desktop} ${XDG_MIME} query default application/x-corvana-project
                  OUTPUT_VARIABLE program ERROR_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT program STREQUAL "corvana-1.desktop")
    message(FATAL_ERROR "a project opens with '${program}', not corvana-1.desktop ${said}")
  endif()
  # Corvana - 2 is offered too ("open with").
  file(STRINGS ${SHARE}/applications/mimeinfo.cache openers
       REGEX "^application/x-corvana-project=")
  if(NOT openers MATCHES "corvana-2.desktop")
    message(FATAL_ERROR "Corvana - 2 does not open projects: ${openers}")
  endif()
endfunction()

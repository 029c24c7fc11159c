# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a fresh prefix: programs and CCP side by side, launchers, icons, two
# desktop entries that desktop-file-validate accepts, and the project type, which the prefix's
# desktop knows at once.
include(${CMAKE_CURRENT_LIST_DIR}/check_project_type.cmake)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path lib/corvana/corvana-1 lib/corvana/corvana-2 lib/corvana/corvana-cli
             lib/corvana/CCP/CCDB/gc lib/corvana/CCP/CCDB/fc lib/corvana/CCP/logo.png
             lib/corvana/CCP/contact "lib/corvana/CCP/CCD/01 DMK-12"
             lib/corvana/translations/qtbase_zh_CN.qm bin/corvana-1 bin/corvana-2
             bin/corvana-cli share/icons/hicolor/48x48/apps/corvana.png
             share/icons/hicolor/256x256/apps/corvana.png share/applications/corvana-1.desktop
             share/applications/corvana-2.desktop share/mime/packages/corvana.xml
             share/icons/hicolor/scalable/mimetypes/application-x-corvana-project.svg
             share/icons/hicolor/48x48/mimetypes/application-x-corvana-project.png)
  if(NOT EXISTS "${WORK}/${path}")
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate REQUIRED)
foreach(program corvana-1 corvana-2)
  set(entry ${WORK}/share/applications/${program}.desktop)
  execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE invalid OUTPUT_VARIABLE said
                  ERROR_VARIABLE said)
  if(invalid OR said MATCHES "error")
    message(FATAL_ERROR "${program}.desktop does not validate: ${said}")
  endif()
  file(READ ${entry} text)
  if(NOT text MATCHES "Exec=\"${WORK}/lib/corvana/${program}\" %f\n")
    message(FATAL_ERROR "${program}.desktop does not start the installed program with the file")
  endif()
endforeach()
check_project_type(${WORK}/share ${WORK}-desktop)
execute_process(COMMAND ${WORK}/bin/corvana-cli models OUTPUT_VARIABLE models RESULT_VARIABLE failed)
if(failed OR NOT models MATCHES "^0\tDMK-12\t12")
  message(FATAL_ERROR "the installed corvana-cli does not find its CCP folder: ${models}")
endif()

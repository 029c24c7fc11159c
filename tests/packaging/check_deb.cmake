# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: the package installs under /usr with the programs, the data, the desktop
# entries, the icons and the project type, and depends on Debian 12's Qt 6, CJK fonts, libcsv,
# dxflib and libxlsxwriter. Installed, the desktop knows a project and opens it with Corvana - 1.
include(${CMAKE_CURRENT_LIST_DIR}/check_project_type.cmake)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "cpack failed: ${said}")
endif()
file(GLOB packages ${WORK}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb -c failed")
endif()
foreach(path ./usr/lib/corvana/corvana-1 ./usr/lib/corvana/corvana-2
             ./usr/lib/corvana/corvana-cli ./usr/lib/corvana/CCP/CCDB/gc
             ./usr/lib/corvana/CCP/CCDB/fc ./usr/lib/corvana/CCP/logo.png
             ./usr/lib/corvana/CCP/contact ./usr/share/applications/corvana-1.desktop
             ./usr/share/applications/corvana-2.desktop
             ./usr/share/icons/hicolor/48x48/apps/corvana.png ./usr/bin/corvana-1
             ./usr/lib/corvana/translations/qtbase_zh_CN.qm
             ./usr/share/mime/packages/corvana.xml
             ./usr/share/icons/hicolor/scalable/mimetypes/application-x-corvana-project.svg
             ./usr/share/icons/hicolor/48x48/mimetypes/application-x-corvana-project.png)
  string(FIND "${contents}" " ${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends)
foreach(dependency libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-noto-cjk fonts-symbola libcsv3
                   libdxflib3 libxlsxwriter4)
  if(NOT depends MATCHES "${dependency}")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()
# The sheet's SVG is the system's own writing: a Qt built without Qt SVG runs the programs.
if(depends MATCHES "svg")
  message(FATAL_ERROR "the package depends on Qt SVG: ${depends}")
endif()

# The caches are the system's: shared-mime-info's and desktop-file-utils' triggers remake them
# when a package brings files into share/mime/packages or share/applications. A package that
# shipped them would clash with those packages' own files.
foreach(cache ./usr/share/mime/mime.cache ./usr/share/applications/mimeinfo.cache)
  string(FIND "${contents}" " ${cache}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package ships ${cache}")
  endif()
endforeach()
# Unpacked into a scratch root, with the caches made as those triggers make them.
set(root ${WORK}/root)
execute_process(COMMAND dpkg-deb -x ${packages} ${root} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
find_program(UPDATE_MIME update-mime-database REQUIRED)
find_program(UPDATE_DESKTOP update-desktop-database REQUIRED)
execute_process(COMMAND ${UPDATE_MIME} ${root}/usr/share/mime RESULT_VARIABLE failed_mime)
execute_process(COMMAND ${UPDATE_DESKTOP} ${root}/usr/share/applications
                RESULT_VARIABLE failed_desktop)
if(failed_mime OR failed_desktop)
  message(FATAL_ERROR "the MIME database or the desktop entries' cache could not be made")
endif()
check_project_type(${root}/usr/share ${WORK}/desktop)

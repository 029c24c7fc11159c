# SPDX-License-Identifier: GPL-3.0-or-later
# Installing: a portable program folder (the three programs and CCP/ side by side) under
# <prefix>/lib/corvana, launchers in <prefix>/bin, and the desktop entries and icons under
# <prefix>/share, where the desktop's menu finds them. `cpack -G DEB` packages the same tree
# for /usr.

set(CORVANA_INSTALL_PROGRAM_DIR "lib/corvana" CACHE STRING
    "Program folder below the install prefix (programs and CCP/ side by side)")

install(TARGETS corvana-1 corvana-2 corvana-cli RUNTIME DESTINATION ${CORVANA_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/CCP DESTINATION ${CORVANA_INSTALL_PROGRAM_DIR})
if(CORVANA_QT_CHINESE_CATALOGUE)
  install(FILES ${CORVANA_QT_CHINESE_CATALOGUE}
          DESTINATION ${CORVANA_INSTALL_PROGRAM_DIR}/translations)
endif()

foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/corvana-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME corvana.png)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/application-x-corvana-project-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-corvana-project.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/application-x-corvana-project.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes)

# The project file's type (*.cvproj), which both desktop entries open.
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/corvana.xml DESTINATION share/mime/packages)

# The entries name the programs by their installed path, known only when installing (cpack
# installs into its own prefix).
install(CODE "
  set(program_path \"\${CMAKE_INSTALL_PREFIX}/${CORVANA_INSTALL_PROGRAM_DIR}\")
  foreach(program corvana-1 corvana-2)
    file(READ \"${PROJECT_SOURCE_DIR}/resources/desktop/\${program}.desktop.in\" entry)
    string(REPLACE \"@CORVANA_PROGRAM_PATH@\" \"\${program_path}\" entry \"\${entry}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/desktop/\${program}.desktop\" \"\${entry}\")
    file(INSTALL \"${CMAKE_BINARY_DIR}/desktop/\${program}.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK \"../${CORVANA_INSTALL_PROGRAM_DIR}/\${program}\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" SYMBOLIC)
  endforeach()
  file(CREATE_LINK \"../${CORVANA_INSTALL_PROGRAM_DIR}/corvana-cli\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/corvana-cli\" SYMBOLIC)
")

# Installed straight into a prefix (e.g. ~/.local), the desktop learns the project type at once.
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/CorvanaDesktopCaches.cmake)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "corvana")
set(CPACK_PACKAGE_VENDOR "Corvana")
set(CPACK_PACKAGE_CONTACT "Corvana <corvana@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Plans reactive-power compensation capacitor banks and draws their scheme sheets")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Installed with DESTDIR, so that the desktop entries see /usr as their prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-noto-cjk, fonts-symbola, libcsv3, libdxflib3, libxlsxwriter4, libc6, libstdc++6")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Corvana plans reactive-power compensation capacitor banks around a family of compensation controllers: it searches the schemes that meet a required total kvar, lists them by their distance from the target and draws the scheme sheet with its terminal allocation and wiring diagram.")
include(CPack)

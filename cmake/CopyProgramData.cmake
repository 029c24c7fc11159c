# SPDX-License-Identifier: GPL-3.0-or-later
# Copies resources/CCP into the program folder. Model files, the logo and the contact line are
# refreshed; the capacity libraries (CCDB) are copied only where the program folder has none yet.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(rel IN LISTS files)
  set(dest ${DEST}/${rel})
  if(rel MATCHES "^CCDB/" AND EXISTS ${dest})
    continue()
  endif()
  get_filename_component(dir ${dest} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SOURCE}/${rel} ${dest} ONLY_IF_DIFFERENT)
endforeach()

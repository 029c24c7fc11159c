# SPDX-License-Identifier: GPL-3.0-or-later
# The English catalogue is complete and current: lupdate run over today's sources adds no text the
# catalogue lacks, and lrelease finds every text translated.
# cmake -DLUPDATE=… -DLRELEASE=… -DSOURCES=<src folder> -DCATALOGUE=<.ts> -DWORK=<folder> -P …
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${CATALOGUE} DESTINATION ${WORK})
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${WORK}/${name})

execute_process(COMMAND ${LUPDATE} ${SOURCES} -ts ${copy} -locations none -no-obsolete
                -tr-function-alias QT_TRANSLATE_NOOP+=CORVANA_TEXT
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${said}")
endif()
if(said MATCHES "Found [0-9]+ source text\\(s\\) \\(([0-9]+) new")
  if(NOT CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${CMAKE_MATCH_1} text(s) of the sources are missing from ${name}: run "
                        "the update_translations target and translate them\n${said}")
  endif()
else()
  message(FATAL_ERROR "unexpected lupdate output: ${said}")
endif()

execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed: ${said}")
endif()
if(NOT said MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR said MATCHES "Ignored|untranslated")
  message(FATAL_ERROR "${name} has unfinished translations:\n${said}")
endif()
message(STATUS "${said}")

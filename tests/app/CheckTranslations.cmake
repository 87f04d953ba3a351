# Fails when a text of ours has no English translation: lupdate brings the sources' texts into a
# copy of the translation file, and any entry left unfinished is a text still to translate.
# Arguments: LUPDATE (the tool), TS (the translation file), OUT (a scratch folder), SOURCES
# (separated by "|").
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(MAKE_DIRECTORY ${OUT})
get_filename_component(name ${TS} NAME)
file(COPY_FILE ${TS} ${OUT}/${name})
execute_process(
  COMMAND ${LUPDATE} -source-language ja -target-language en -locations none -no-obsolete
          ${SOURCES} -ts ${OUT}/${name}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
file(STRINGS ${OUT}/${name} lines ENCODING UTF-8)
set(source "")
set(untranslated "")
foreach(line IN LISTS lines)
  if(line MATCHES "<source>(.*)</source>")
    set(source "${CMAKE_MATCH_1}")
  elseif(line MATCHES "type=\"unfinished\"")
    string(APPEND untranslated "\n  ${source}")
  endif()
endforeach()
if(untranslated)
  message(FATAL_ERROR "Texts without an English translation in ${TS} (run the update_translations "
                      "target, then translate them):${untranslated}")
endif()

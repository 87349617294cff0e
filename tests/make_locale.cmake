# Makes the decimal-comma locale de_DE.UTF-8 in LOCALE_DIR with localedef, for
# test_locale (which finds it through LOCPATH and skips when it is missing).
# Never fails: a machine without localedef or the locale sources only skips.
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(STATUS "no localedef: the locale test will skip")
  return()
endif()
file(MAKE_DIRECTORY ${LOCALE_DIR})
execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${LOCALE_DIR}/de_DE.UTF-8
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 AND NOT EXISTS ${LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC)
  message(STATUS "localedef failed (${rc}): ${err}; the locale test will skip")
endif()

# Runs the demonstration program and checks that its standard output equals
# EXPECTED byte for byte and that it exits with status 0.
#   cmake -DDEMO=<program> -DEXPECTED=<file> -DOUTPUT=<file> -P run_demo.cmake
execute_process(COMMAND "${DEMO}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status INPUT_FILE /dev/null)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "demonstration program exited with '${status}', expected 0")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${EXPECTED}" RESULT_VARIABLE differ)
if(NOT differ STREQUAL "0")
  file(READ "${OUTPUT}" actual)
  file(READ "${EXPECTED}" expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- actual\n${actual}--- expected\n${expected}")
endif()

# Runs "[RUNNER] PROGRAM dump INPUT" and fails unless its output equals the file EXPECTED.
# cmake -DRUNNER=... -DPROGRAM=... -DINPUT=... -DEXPECTED=... -P CompareDump.cmake
execute_process(COMMAND ${RUNNER} ${PROGRAM} dump ${INPUT}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "reading ${INPUT} failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${INPUT}.actual "${actual}")
  message(FATAL_ERROR "the values read from ${INPUT} differ from ${EXPECTED}; "
                      "see: diff -u ${EXPECTED} ${INPUT}.actual")
endif()

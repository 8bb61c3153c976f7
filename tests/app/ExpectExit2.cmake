# The client given a bad profile prints one line on stderr and exits with 2.
execute_process(COMMAND ${CLIENT} --profile ${PROFILE} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 20)
string(STRIP "${err}" err)
string(FIND "${err}" "\n" newline)
if(NOT rc EQUAL 2 OR err STREQUAL "" OR NOT newline EQUAL -1)
  message(FATAL_ERROR "exit ${rc}, stderr: [${err}]")
endif()

# Fails when the program at PROGRAM imports library code that its start-up
# would be alone in mapping: the standard streams' set-up, which every file
# including <iostream> asks for with libstdc++ before GCC 13, and the C
# library's pow.
execute_process(COMMAND nm -D --undefined-only ${PROGRAM}
  OUTPUT_VARIABLE imports ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm could not read ${PROGRAM}: ${error}")
endif()

set(failures "")
if(imports MATCHES "_ZNSt8ios_base4InitC[12]Ev")
  list(APPEND failures "the standard streams' set-up: a file includes <iostream>")
endif()
if(imports MATCHES "[ \t]pow@")
  list(APPEND failures "pow from the C library")
endif()
if(failures)
  list(JOIN failures "\n  " message)
  message(FATAL_ERROR "The program's start-up maps library code nothing else uses:\n  ${message}")
endif()

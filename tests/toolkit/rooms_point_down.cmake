# Fails when a room of the toolkit at TOOLKIT includes a header of a room that
# is not below it. The build enforces the same through the libraries each room
# links, but only for what is compiled into a room: an inline function or a
# macro from a higher room's header would slip through.
set(below_controls "")
set(below_forms controls)
set(below_report "")
set(below_application controls forms report)
set(below_designer controls forms)

set(failures "")
foreach(room controls forms report application designer)
  file(GLOB sources ${TOOLKIT}/${room}/*.h ${TOOLKIT}/${room}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^#include \"toolkit/")
    foreach(include ${includes})
      string(REGEX REPLACE "^#include \"toolkit/([a-z_]+)/.*" "\\1" included ${include})
      list(FIND below_${room} ${included} below)
      if(NOT included STREQUAL room AND below EQUAL -1)
        list(APPEND failures "${source}: ${room} includes ${included}: ${include}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" message)
  message(FATAL_ERROR "A room of the toolkit reaches a room not below it:\n${message}")
endif()

# The tools some tests need beyond the build's own dependencies, each looked
# for once, as PROJECT1_TOOL_<name>. A test is added only where all it needs
# is found, so that a build with the build's dependencies alone, as a
# distribution's, passes ctest; configuring says which tests were left out,
# and for want of what. tools/setup installs every tool; the Debian package's
# build (tools/package) runs ctest in a chroot that holds debian/control's
# Build-Depends alone. A tool's variable set to a path where nothing is
# (-DPROJECT1_TOOL_xdotool=none) counts as missing.

foreach(tool Xvfb xdpyinfo xwininfo xprop xdotool xclip xrandr openbox valgrind import convert
             compare montage python3 desktop-file-validate appstreamcli qtpaths6)
  find_program(PROJECT1_TOOL_${tool} ${tool})
endforeach()
# Designer is in Qt's own folder of programs, not on the PATH.
find_program(PROJECT1_TOOL_designer designer HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})

# tools/close-window speaks to the X server through Debian's python3-xlib,
# in the system's Python, which its first line names.
if(NOT PROJECT1_TOOL_python3-xlib)
  execute_process(COMMAND /usr/bin/python3 -c "import Xlib"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  set(found /usr/bin/python3)
  if(failed)
    set(found python3-xlib-NOTFOUND)
  endif()
  set(PROJECT1_TOOL_python3-xlib ${found} CACHE FILEPATH
    "The system's Python, with python3-xlib" FORCE)
endif()

# Sets VARIABLE to TRUE when each of the TOOLS is found, and otherwise to
# FALSE, noting WHAT (the tests) as left out for want of the missing ones.
function(project1_tests_need variable what)
  set(missing "")
  foreach(tool ${ARGN})
    if(NOT EXISTS "${PROJECT1_TOOL_${tool}}")
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    set_property(GLOBAL APPEND PROPERTY PROJECT1_TESTS_LEFT_OUT "${what} (no ${missing})")
    set(${variable} FALSE PARENT_SCOPE)
  else()
    set(${variable} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Says, once every test is added, which were left out.
function(project1_say_tests_left_out)
  get_property(left_out GLOBAL PROPERTY PROJECT1_TESTS_LEFT_OUT)
  foreach(tests ${left_out})
    message(STATUS "Left out for want of their tools: ${tests}")
  endforeach()
endfunction()

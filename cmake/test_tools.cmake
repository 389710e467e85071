# The tools some tests need beyond the build's own dependencies, listed once,
# with their Debian packages, in tests/tools.list, and each looked for once,
# as PROJECT1_TOOL_<name>. A test is added only where all it needs is found,
# so that a build with the build's dependencies alone, as a distribution's,
# passes ctest; the configure's summary says which tests were left out, and
# for want of what. A build meant to run every test (PROJECT1_EVERY_TEST, set
# by the dev and ci presets) fails to configure instead, naming the tool and
# its package; the Debian package's build (tools/package) runs ctest in a
# chroot that holds debian/control's Build-Depends alone. A tool's variable
# set to a path where nothing is (-DPROJECT1_TOOL_xdotool=none) counts as
# missing.
include_guard(GLOBAL)
include(FeatureSummary)

option(PROJECT1_EVERY_TEST "Fail to configure when a test's tool is missing" OFF)

file(STRINGS ${PROJECT_SOURCE_DIR}/tests/tools.list tool_lines REGEX "^[^#]")
foreach(line ${tool_lines})
  string(REGEX MATCH "^([^ ]+) +([^ ]+)$" matched "${line}")
  set(tool ${CMAKE_MATCH_1})
  set(PROJECT1_TOOL_PACKAGE_${tool} ${CMAKE_MATCH_2})
  if(tool STREQUAL python3-xlib)
    # tools/close-window speaks to the X server through it, in the system's
    # Python, which its first line names.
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
  else()
    # Designer is in Qt's own folder of programs, not on the PATH.
    find_program(PROJECT1_TOOL_${tool} ${tool} HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  endif()
endforeach()

# Sets VARIABLE to TRUE when each of the TOOLS is found, and otherwise to
# FALSE, noting WHAT (the tests) in the configure's summary as left out for
# want of the missing ones.
function(project1_tests_need variable what)
  set(missing "")
  foreach(tool ${ARGN})
    if(NOT DEFINED PROJECT1_TOOL_PACKAGE_${tool})
      message(FATAL_ERROR "${what}: ${tool} is not in tests/tools.list")
    endif()
    if(NOT EXISTS "${PROJECT1_TOOL_${tool}}")
      list(APPEND missing "${tool} (${PROJECT1_TOOL_PACKAGE_${tool}})")
    endif()
  endforeach()
  list(JOIN missing ", " missing)
  if(missing AND PROJECT1_EVERY_TEST)
    message(FATAL_ERROR "${what} need ${missing}, which tools/setup installs")
  endif()
  set(found TRUE)
  if(missing)
    set(found FALSE)
    set(what "${what}, for want of ${missing}")
  endif()
  add_feature_info("${what}" found "")
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

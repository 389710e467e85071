# The sources' formatting, as build targets rather than a test, since another
# version of clang-format may lay the same code out otherwise: the sources
# are formatted with clang-format 14, Debian 12's, and its versioned name is
# preferred where several are installed. `check-format` fails on any source
# not so formatted (tools/test builds it); `format` formats them in place.
find_program(PROJECT1_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(NOT PROJECT1_CLANG_FORMAT)
  message(STATUS "No clang-format: the targets format and check-format are left out")
  return()
endif()

file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/base/*.cpp ${PROJECT_SOURCE_DIR}/base/*.h
  ${PROJECT_SOURCE_DIR}/calc/*.cpp ${PROJECT_SOURCE_DIR}/calc/*.h
  ${PROJECT_SOURCE_DIR}/toolkit/*.cpp ${PROJECT_SOURCE_DIR}/toolkit/*.h
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h)
add_custom_target(check-format
  COMMAND ${PROJECT1_CLANG_FORMAT} --dry-run -Werror ${formatted_sources}
  COMMENT "Checking the sources' formatting with ${PROJECT1_CLANG_FORMAT}" VERBATIM)
add_custom_target(format
  COMMAND ${PROJECT1_CLANG_FORMAT} -i ${formatted_sources}
  COMMENT "Formatting the sources with ${PROJECT1_CLANG_FORMAT}" VERBATIM)

# A developer's tree (the dev and ci presets) has git check the formatting of
# the lines each commit changes before it is made, with ECM's pre-commit
# hook, which `git clang-format` runs.
option(PROJECT1_FORMAT_HOOK "Install a git pre-commit hook that checks the formatting" OFF)
if(PROJECT1_FORMAT_HOOK)
  find_package(ECM 5.103 REQUIRED NO_MODULE)
  list(APPEND CMAKE_MODULE_PATH ${ECM_KDE_MODULE_DIR})
  include(KDEGitCommitHooks)
  kde_configure_git_pre_commit_hook(CHECKS CLANG_FORMAT)
endif()

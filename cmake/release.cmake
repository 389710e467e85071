# The release this tree builds. Its version is PROJECT_VERSION, written only in
# project(); the newest entry of debian/changelog, which must be for that
# version, gives the release its date (PROJECT1_RELEASE_DATE, YYYY-MM-DD). The
# files that carry them, the manual page, the AppStream metadata and the
# Windows manifest, are made from them at configure time.

# Three numbers, as Debian, AppStream and the Windows manifest (with a fourth,
# 0) all read it.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "The version ${PROJECT_VERSION} is not MAJOR.MINOR.PATCH")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog)
list(GET changelog 0 latest_change)
if(NOT latest_change MATCHES "^project1 \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog must begin with an entry for version ${PROJECT_VERSION}")
endif()

# The entry's last line: " -- NAME <ADDRESS>  Tue, 15 Dec 2026 12:00:00 +0000",
# before the next entry's first, which begins with the package's name.
set(PROJECT1_RELEASE_DATE "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(SUBLIST changelog 1 -1 after_first_line)
foreach(line ${after_first_line})
  if(line MATCHES "^project1 ")
    break()
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    set(PROJECT1_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT PROJECT1_RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog's newest entry ends in no line with its date")
endif()

# The files that carry them, in the build's resources folder.
foreach(file project1.1 project1.manifest sk.project1.Project1.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${file}.in
    ${PROJECT_BINARY_DIR}/resources/${file} @ONLY)
endforeach()

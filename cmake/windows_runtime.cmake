# What a Windows program of the project needs beside it to start: Qt's DLLs
# and plugins, in the folders where Qt looks beside a program (platforms/,
# styles/, imageformats/), the compiler's run-time DLLs, which Qt's DLLs
# and the program share, and the program's fonts (fonts/). Every program and
# test of the build is made in one folder, bin/, where the target
# windows_runtime puts them; a Windows user gets the same folder, less the
# tests, from `cmake --install` (and CPack's ZIP and installer,
# cmake/windows_package.cmake), with the licences of what it carries in
# licences/.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The program is installed at the top of its folder, beside its DLLs.
set(CMAKE_INSTALL_BINDIR .)

# What the program ships with, as pairs of a folder (. for the program's own)
# and a file, each copied into that folder of bin/ and installed into the
# same folder, so that a folder added here (fonts/, say) ships too; a file
# ending in .dll is stripped where the install strips.
set(shipped "")
# What only the tests need, copied into bin/ alone.
set(for_tests "")

foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's run-time DLL ${dll} is not where ${CMAKE_CXX_COMPILER} says")
  endif()
  list(APPEND shipped . ${path})
endforeach()

foreach(module Qt6::Core Qt6::Gui Qt6::Widgets Qt6::UiTools)
  list(APPEND shipped . $<TARGET_FILE:${module}>)
endforeach()
# The Windows platform, its styles and the icon format the window's icon is
# read in; the offscreen platform for the tests in process.
list(APPEND shipped
  platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
  styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
  imageformats $<TARGET_FILE:Qt6::QICOPlugin>)
if(BUILD_TESTING OR PROJECT1_BENCH)
  list(APPEND for_tests . $<TARGET_FILE:Qt6::Test>)
endif()
if(BUILD_TESTING)
  list(APPEND for_tests platforms $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
endif()

# The licences the DLLs come under, each from the file Debian installs with
# it, under a name a Windows user can open, and a README.txt that says which
# is whose: Qt's LGPL-3 and the GPL-3 it builds on (base-files), which the GCC
# run-time's licence is too; Qt's copyright file, which names the licences of
# the code Qt builds in (zlib, libpng, PCRE2, HarfBuzz, FreeType), and Qt
# UiTools' (the Qt sources' debian/copyright, kept with Qt for Windows by
# tools/setup-windows-qt); GCC's (libstdc++ and libgcc: the GPL-3 with the
# GCC Runtime Library Exception, whose text it holds) and MinGW-w64's
# (winpthreads, and the start-up code linked into every program).
set(licences
  README.txt ${PROJECT_SOURCE_DIR}/resources/licences-README.txt
  LGPL-3.txt /usr/share/common-licenses/LGPL-3
  GPL-3.txt /usr/share/common-licenses/GPL-3
  Qt.txt ${PROJECT1_WINDOWS_QT}/LICENSES/qt6-base.copyright
  Qt-UiTools.txt ${PROJECT1_WINDOWS_QT}/LICENSES/qt6-tools.copyright
  GCC-run-time.txt /usr/share/doc/gcc-mingw-w64-base/copyright
  MinGW-w64.txt /usr/share/doc/mingw-w64-i686-dev/copyright)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/licences)
while(licences)
  list(POP_FRONT licences name source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "The licence ${source} is missing: run tools/setup windows")
  endif()
  file(COPY_FILE ${source} ${PROJECT_BINARY_DIR}/licences/${name} ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  list(APPEND shipped licences ${PROJECT_BINARY_DIR}/licences/${name})
endwhile()

# The faces that stand in for the layout's fonts where Windows lacks them
# (src/narrow_faces.cpp), as Debian's font packages hold them, bold as every
# label of the layout is, with each package's copyright and the licence it
# names, as text files a Windows user opens; the program loads every .ttf
# file of the folder fonts/ beside it. Roboto Condensed is under the Apache
# licence 2.0, Liberation Sans Narrow (1.07, the narrow faces' last release)
# under the GPL 2 with the font exception; a README names the packages'
# versions, whose sources Debian keeps.
set(font_notes ${PROJECT_BINARY_DIR}/font-notes)
set(windows_fonts
  /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
  ${font_notes}/README.txt)
set(font_packages "")
foreach(package_licence fonts-roboto-unhinted:Apache-2.0 fonts-liberation:GPL-2)
  string(REPLACE ":" ";" package_licence ${package_licence})
  list(GET package_licence 0 package)
  list(GET package_licence 1 licence)
  execute_process(COMMAND dpkg-query --show --showformat=\${source:Package}\ \${Version} ${package}
    OUTPUT_VARIABLE version RESULT_VARIABLE missing)
  if(missing)
    message(FATAL_ERROR "The Windows program's fonts come from ${package}, which is not installed: run tools/setup windows")
  endif()
  string(APPEND font_packages "- ${version}, the binary package ${package}\n")
  configure_file(/usr/share/doc/${package}/copyright ${font_notes}/${package}-copyright.txt COPYONLY)
  configure_file(/usr/share/common-licenses/${licence} ${font_notes}/${licence}.txt COPYONLY)
  list(APPEND windows_fonts ${font_notes}/${package}-copyright.txt ${font_notes}/${licence}.txt)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/resources/fonts-README.txt.in ${font_notes}/README.txt @ONLY)
foreach(file ${windows_fonts})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The Windows program's font file ${file} is missing: run tools/setup windows")
  endif()
  list(APPEND shipped fonts ${file})
endforeach()

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies "")
# The fonts' folder made anew, so that it holds what the list names alone.
list(APPEND copies
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bin}/fonts)
set(runtime ${shipped} ${for_tests})
while(runtime)
  list(POP_FRONT runtime folder file)
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin}/${folder})
endwhile()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)

set(installed "")
while(shipped)
  list(POP_FRONT shipped folder file)
  install(FILES ${file} DESTINATION ${folder})
  list(APPEND installed ${folder}/$<PATH:GET_FILENAME,${file}>)
endwhile()
# Qt's DLLs come stripped; the compiler's carry their debugging information,
# nine tenths of their size.
install(CODE "
  set(installed \"${installed}\")
  foreach(file IN LISTS installed)
    if(CMAKE_INSTALL_DO_STRIP AND file MATCHES [[\\.dll$]])
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()")

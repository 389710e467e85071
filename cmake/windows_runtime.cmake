# What a Windows program of the project needs beside it to start: Qt's DLLs
# and plugins, in the folders where Qt looks beside a program (platforms/,
# styles/, imageformats/), the compiler's run-time DLLs, which Qt's DLLs
# and the program share, and the program's fonts (fonts/). Every program and
# test of the build is made in one folder, bin/, where the target
# windows_runtime puts them; a Windows user gets the same folder.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's run-time DLL ${dll} is not where ${CMAKE_CXX_COMPILER} says")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()

set(qt_modules Qt6::Core Qt6::Gui Qt6::Widgets Qt6::UiTools)
if(BUILD_TESTING OR PROJECT1_BENCH)
  list(APPEND qt_modules Qt6::Test)
endif()
# The Windows platform, its styles and the icon format the window's icon is
# read in; the offscreen platform for the tests in process.
set(qt_plugins
  platforms Qt6::QWindowsIntegrationPlugin
  styles Qt6::QWindowsVistaStylePlugin
  imageformats Qt6::QICOPlugin)
if(BUILD_TESTING)
  list(APPEND qt_plugins platforms Qt6::QOffscreenIntegrationPlugin)
endif()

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
endforeach()

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies "")
foreach(file ${runtime_dlls})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin})
endforeach()
foreach(module ${qt_modules})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${module}> ${bin})
endforeach()
# The fonts' folder made anew, so that it holds what the list names alone.
list(APPEND copies
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bin}/fonts
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${windows_fonts} ${bin}/fonts)
while(qt_plugins)
  list(POP_FRONT qt_plugins folder plugin)
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${bin}/${folder})
endwhile()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)
install(FILES ${windows_fonts} DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts)

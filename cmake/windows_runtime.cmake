# What a Windows program of the project needs beside it to start: Qt's DLLs
# and plugins, in the folders where Qt looks beside a program (platforms/,
# styles/, imageformats/), and the compiler's run-time DLLs, which Qt's DLLs
# and the program share. Every program and test of the build is made in one
# folder, bin/, where the target windows_runtime puts them; a Windows user
# gets the same folder.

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

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies "")
foreach(file ${runtime_dlls})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin})
endforeach()
foreach(module ${qt_modules})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${module}> ${bin})
endforeach()
while(qt_plugins)
  list(POP_FRONT qt_plugins folder plugin)
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${bin}/${folder})
endwhile()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)

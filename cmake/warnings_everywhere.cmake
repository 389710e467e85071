# Every target the project builds takes the one warnings policy: one that does
# not link project1_warnings fails configuring, by name. Targets made from
# sources outside the project (GoogleTest's, for another target) keep their
# own.
function(project1_check_warnings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND NOT project1_warnings IN_LIST libraries)
      message(FATAL_ERROR "${target} does not link project1_warnings, the project's warnings")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE inside)
    if(inside)
      project1_check_warnings(${subdirectory})
    endif()
  endforeach()
endfunction()

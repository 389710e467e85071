# Compresses SOURCE into the build folder as SOURCE's name with ".gz" added,
# as Debian wants documentation: at the highest level, without the file's name
# or time, so that the same text always gives the same bytes. The target NAME
# makes it with every build; the compressed file's path is in NAME_FILE.
function(project1_add_compressed name source)
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(file_name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9 --no-name --stdout ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${compressed})
  set(${name}_FILE ${compressed} PARENT_SCOPE)
endfunction()

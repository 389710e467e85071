# What a Windows user downloads, made by `cpack` in the build tree: a ZIP of
# the installed folder, which runs wherever it is unpacked, and an installer
# (NSIS) that installs that folder for the user alone, without administrator
# rights, with a Start-menu entry and an uninstaller in Windows' list of
# programs. Both are stripped. The installer speaks Slovak, as the program
# does; its script is cmake/NSIS.template.in, since CPack's own installs for
# every user and asks for administrator rights.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "project1 maintainers")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
set(CPACK_STRIP_FILES ON)
# Where they are made, without .zip or .exe; CPack's own variable holds
# another name once it is included.
set(PROJECT1_WINDOWS_PACKAGES ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME})

# The name Windows shows in the Start menu and in its list of programs, the
# desktop file's.
set(CPACK_NSIS_DISPLAY_NAME "Objem a obsah kvádra")
set(CPACK_NSIS_PACKAGE_NAME ${CPACK_NSIS_DISPLAY_NAME})
# The folder's name, which names the uninstall entry's key under HKCU too.
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/MAINICON.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/MAINICON.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
include(CPack)

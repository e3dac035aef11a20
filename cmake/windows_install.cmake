# The Windows program folder, as the installer and the zip carry it: the program, the Qt DLLs and
# plugins it loads, the MinGW runtime, Qt's Czech translation, the licence, and the 26 texts
# beside the program. The program reads its texts by bare name from its working folder; a
# double-click starts a program in its own folder, and the Start-menu entry names that folder too.
# qt.conf makes Qt look for its plugins and translations below the program's folder.
set(CISTA_MZDA_PACKAGE cista-mzda)

function(cista_mzda_install_windows_program)
    if(NOT TARGET cista-mzda)
        return()
    endif()
    install(TARGETS cista-mzda RUNTIME DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL cista_mzda_install_windows_program)

# The MinGW runtime the program and Qt were linked against.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${runtime} is missing")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

set(QtCzechTranslation /usr/share/qt6/translations/qtbase_cs.qm CACHE FILEPATH
    "Qt's Czech translation (Debian's qt6-translations-l10n; the same on every architecture)")
install(FILES ${QtCzechTranslation} DESTINATION translations)

# Written outside the build folder's top, where the test programs run: a qt.conf beside them would
# send Qt to look for its plugins in the build folder, where there are none.
file(WRITE ${CMAKE_BINARY_DIR}/windows-package/qt.conf "[Paths]\nPrefix = .\n")
install(FILES ${CMAKE_BINARY_DIR}/windows-package/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/texts/ DESTINATION . FILES_MATCHING PATTERN "*.txt")

# The version for scripts/pack-windows, which names the installer and the zip after it, and for
# the installer itself (data/windows/cista-mzda.nsi).
file(WRITE ${CMAKE_BINARY_DIR}/windows-package/version "${PROJECT_VERSION}\n")
file(WRITE ${CMAKE_BINARY_DIR}/windows-package/version.nsh "!define VERSION \"${PROJECT_VERSION}\"\n")

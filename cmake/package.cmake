# `make package`: a Debian package of the installed layout (see install.cmake), built by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CISTA_MZDA_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Čistá mzda developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of a Czech employee's monthly net wage")
# The long description; CPack puts the summary above it and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Čistá mzda works out the net wage, the tax before and after reliefs, the
employee's and the employer's social and health insurance, the employer's
cost and the levy to the state from the gross wage, the children claimed and
the spouse relief, draws the split as a pie chart and explains every figure.
The user interface is in Czech.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CISTA_MZDA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack names the build machine's architecture by default; a cross build names its target's.
if(CMAKE_CROSSCOMPILING)
    execute_process(
        COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CISTA_MZDA_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CISTA_MZDA_DEB_ARCHITECTURE})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# dpkg-shlibdeps derives the Qt and C++ runtime libraries from the executable. Qt loads its
# platform plugins at run time, out of its sight, and the window's fonts and the toolkit's Czech
# texts are data, so those packages are named here; CPack appends what dpkg-shlibdeps finds.
find_program(CISTA_MZDA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(CISTA_MZDA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    message(STATUS "dpkg-shlibdeps not found: the package lists only its fixed dependencies")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wine, fonts-liberation2, qt6-translations-l10n")
# On a Wayland session without XWayland the program falls back to Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)

# Runs at install time (see install.cmake): fills in the manual page's paths for the prefix being
# installed to, and installs it and the Debian changelog compressed as Debian wants them: gzip -9
# without the file's name and time, so that the same sources give the same bytes.
set(CISTA_MZDA_TEXTS_PATH "${CMAKE_INSTALL_PREFIX}/${CISTA_MZDA_TEXTS_DIR}")

function(cista_mzda_gzip source output)
    execute_process(COMMAND "${CISTA_MZDA_GZIP}" -9n -c "${source}"
        OUTPUT_FILE "${output}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${source}")
    endif()
endfunction()

configure_file("${CISTA_MZDA_MANUAL_TEMPLATE}" "${CISTA_MZDA_DOCS_OUTPUT}/cista-mzda.1" @ONLY)
cista_mzda_gzip("${CISTA_MZDA_DOCS_OUTPUT}/cista-mzda.1" "${CISTA_MZDA_DOCS_OUTPUT}/cista-mzda.1.gz")
file(INSTALL "${CISTA_MZDA_DOCS_OUTPUT}/cista-mzda.1.gz"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/${CISTA_MZDA_MAN1_DIR}")

configure_file("${CISTA_MZDA_CHANGELOG_TEMPLATE}" "${CISTA_MZDA_DOCS_OUTPUT}/changelog" @ONLY)
cista_mzda_gzip("${CISTA_MZDA_DOCS_OUTPUT}/changelog" "${CISTA_MZDA_DOCS_OUTPUT}/changelog.gz")
file(INSTALL "${CISTA_MZDA_DOCS_OUTPUT}/changelog.gz"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/${CISTA_MZDA_DOC_DIR}")

# Writes the site's worker (sw.js) from its template: the list of the site's files and the name
# of the cache that holds them, which is the version and a hash of every listed file's path and
# content, so that each build with any change has a cache of its own.
#   cmake -DSiteDir=<site> -DTemplate=<sw.js.in> -DVersion=<version> -P write_worker.cmake
foreach(variable SiteDir Template Version)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "write_worker.cmake needs -D${variable}=")
    endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SiteDir} ${SiteDir}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)

set(digests "")
set(SITE_FILES "")
foreach(file IN LISTS files)
    file(SHA256 ${SiteDir}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND SITE_FILES "    \"${file}\",\n")
endforeach()
string(REGEX REPLACE ",\n$" "" SITE_FILES "${SITE_FILES}")
string(SHA256 siteDigest "${digests}")
string(SUBSTRING ${siteDigest} 0 16 siteDigest)
set(CACHE_NAME "cista-mzda-${Version}-${siteDigest}")
configure_file(${Template} ${SiteDir}/sw.js @ONLY)

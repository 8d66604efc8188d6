# Puts the page into the web server's folder, marked as the folder's (data-site on
# its <html>: only there does it link the manifest and start the worker, so the
# page copied alone onto a server asks for no file it lacks), and writes the
# service worker, which keeps every file of the folder under a cache named after
# their digest.
#
# usage: cmake -DPAGE=kolbrin.html -DSITE=FOLDER -P make-site.cmake
file(READ ${PAGE} page)
string(FIND "${page}" "<html lang=\"de\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no <html lang=\"de\" to mark")
endif()
string(REPLACE "<html lang=\"de\"" "<html lang=\"de\" data-site" page "${page}")
file(WRITE ${SITE}/kolbrin.html "${page}")
file(GLOB files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digests)
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
list(TRANSFORM files PREPEND "\"")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " FILES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

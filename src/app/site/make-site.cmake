# Puts the page into the web server's folder and writes its service worker, which
# keeps every file of the folder under a cache named after their digest.
#
# usage: cmake -DPAGE=kolbrin.html -DSITE=FOLDER -P make-site.cmake
file(COPY_FILE ${PAGE} ${SITE}/kolbrin.html ONLY_IF_DIFFERENT)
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

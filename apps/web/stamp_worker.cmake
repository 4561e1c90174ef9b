# Writes the page's service worker: each of the page's files with the SHA-256
# of its contents, and a version made of them all, so a build that changes any
# file gets a new worker. './' is index.html, as a server answers for the folder.
#   cmake -DPAGE_DIR=dir -DFILES=a,b -DTEMPLATE=service_worker.js.in -P stamp_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  if(file STREQUAL "index.html")
    string(APPEND entries "'./': '${hash}', ")
  endif()
  string(APPEND entries "'${file}': '${hash}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
string(REGEX REPLACE ", $" "" PAGE_FILES "${entries}")
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)

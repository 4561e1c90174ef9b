# Writes the page's service worker: each of the page's files with the SHA-256
# of its contents, those it loads only when asked for (ON_DEMAND) the same way,
# and a version made of them all, so a build that changes any file gets a new
# worker. './' is index.html, as a server answers for the folder.
#   cmake -DPAGE_DIR=dir -DFILES=a,b -DON_DEMAND=c,d -DTEMPLATE=service_worker.js.in -P stamp_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" ON_DEMAND "${ON_DEMAND}")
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
set(on_demand "")
foreach(file IN LISTS ON_DEMAND)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND on_demand "'${file}': '${hash}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
string(REGEX REPLACE ", $" "" PAGE_FILES "${entries}")
string(REGEX REPLACE ", $" "" PAGE_ON_DEMAND "${on_demand}")
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)

# Writes the page's service worker: the list of the page's files and a version
# made of their contents, so a build that changes any file gets a new worker.
#   cmake -DPAGE_DIR=dir -DFILES=a,b -DTEMPLATE=service_worker.js.in -P stamp_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
set(PAGE_FILES ${quoted})
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)

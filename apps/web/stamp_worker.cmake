# Writes the page's service worker: each of the page's files with the SHA-256
# of its contents, those it loads only when asked for (ON_DEMAND) the same way,
# and a version made of them all, so a build that changes any file gets a new
# worker. './' is index.html, as a server answers for the folder.
#   cmake -DPAGE_DIR=dir -DFILES=a,b -DON_DEMAND=c,d -DTEMPLATE=service_worker.js.in -P stamp_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" ON_DEMAND "${ON_DEMAND}")
set(hashes "")
# The entries "'file': 'sha256'" of the files in the list named `files`, in
# `out`; each file and its hash also go into `hashes`, for the version.
macro(hash_files files out)
  set(${out} "")
  foreach(file IN LISTS ${files})
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    if(file STREQUAL "index.html")
      string(APPEND ${out} "'./': '${hash}', ")
    endif()
    string(APPEND ${out} "'${file}': '${hash}', ")
  endforeach()
  string(REGEX REPLACE ", $" "" ${out} "${${out}}")
endmacro()
hash_files(FILES PAGE_FILES)
hash_files(ON_DEMAND PAGE_ON_DEMAND)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)

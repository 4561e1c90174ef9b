# Joins the page's scripts into one file, in the order given.
#   cmake -DPARTS=a.js,b.js -DOUT=page.js -P join_scripts.cmake
string(REPLACE "," ";" PARTS "${PARTS}")
set(joined "")
foreach(part IN LISTS PARTS)
  file(READ ${part} text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE ${OUT} "${joined}")

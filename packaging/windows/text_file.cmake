# cmake -DOUTPUT=FILE.txt -DINPUTS="FILE;TITLE=FILE;..." -P text_file.cmake
# Writes the inputs one after another as a text file that Notepad opens as it
# is: CRLF line ends and a UTF-8 byte-order mark. An input given as
# TITLE=FILE comes under a heading with that title.
string(ASCII 239 187 191 text)  # the byte-order mark
foreach(input IN LISTS INPUTS)
  if(input MATCHES "^([^=/]+)=(.*)$")
    string(APPEND text "\n\n==== ${CMAKE_MATCH_1} ====\n\n")
    set(input ${CMAKE_MATCH_2})
  endif()
  file(READ ${input} content)
  string(APPEND text "${content}")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")

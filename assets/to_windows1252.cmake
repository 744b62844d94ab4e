# cmake -DINPUT=utf8.txt -DOUTPUT=out.txt -DICONV=/usr/bin/iconv -P to_windows1252.cmake
# Writes a UTF-8 text file as Windows-1252 with CR LF line ends. Fails when a character
# has no Windows-1252 form.
file(READ ${INPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(crlf ${OUTPUT}.utf8)
file(WRITE ${crlf} "${text}")
execute_process(
  COMMAND ${ICONV} -f UTF-8 -t WINDOWS-1252 ${crlf}
  OUTPUT_FILE ${OUTPUT}
  RESULT_VARIABLE result)
file(REMOVE ${crlf})
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${INPUT} holds characters without a Windows-1252 form")
endif()

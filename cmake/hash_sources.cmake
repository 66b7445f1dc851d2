# cmake -DOUT=<header> -DNAME=<constant> -DSOURCES=<a|b|c> -P hash_sources.cmake
# Writes a header holding one string constant: a hash of the named sources' text, so
# whatever is kept on disk under it is made again when one of them changes.
string(REPLACE "|" ";" sources "${SOURCES}")
set(all "")
foreach(f ${sources})
  file(SHA256 ${f} h)
  string(APPEND all ${h})
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 16 digest)
set(text "#pragma once\n// Made by cmake/hash_sources.cmake from the sources that make these things.\ninline constexpr const char* ${NAME} = \"${digest}\";\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE ${OUT} "${text}")
endif()

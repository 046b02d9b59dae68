# Writes a C++ header holding a text file as a std::string_view. Run with cmake -P and:
#   INPUT   the file to embed
#   OUTPUT  the header to write
#   NAME    the name of the std::string_view in namespace edgewise
cmake_minimum_required(VERSION 3.25)

foreach(required INPUT OUTPUT NAME)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "EmbedText.cmake needs -D${required}=...")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# Some forty bytes a line keeps the header readable in a diff.
string(REGEX REPLACE "(('[^']+',){40})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
"// Made at build time from ${INPUT}; do not edit.
#pragma once

#include <string_view>

namespace edgewise {

inline constexpr char ${NAME}Bytes[] = {
    ${bytes}'\\0'};
inline constexpr std::string_view ${NAME}{${NAME}Bytes, sizeof(${NAME}Bytes) - 1};

} // namespace edgewise
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

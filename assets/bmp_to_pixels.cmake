# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Writes a 24-bit uncompressed BMP's pixels as a C++ header of 0xffRRGGBB words, top row first, which a QImage of
# QImage::Format_RGB32 reads in place: the program draws the picture with no image decoder at start-up.
# Usage: cmake -DBMP=picture.bmp -DHEADER=picture_pixels.h -DNAME=MenuPicture -P bmp_to_pixels.cmake
file(READ "${BMP}" hex HEX)
get_filename_component(bmp_name "${BMP}" NAME)

# A little-endian unsigned field of the file: OUT OFFSET BYTES.
function(field out offset bytes)
    set(value 0)
    math(EXPR last "${bytes} - 1")
    foreach(k RANGE ${last})
        math(EXPR at "(${offset} + ${bytes} - 1 - ${k}) * 2")
        string(SUBSTRING "${hex}" ${at} 2 byte)
        math(EXPR value "${value} * 256 + 0x${byte}")
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

field(magic 0 2)
field(pixels_at 10 4)
field(width 18 4)
field(height 22 4)
field(bits 28 2)
field(compression 30 4)
if(NOT magic EQUAL 19778 OR NOT bits EQUAL 24 OR NOT compression EQUAL 0 OR height GREATER 100000)
    message(FATAL_ERROR "${BMP}: not an uncompressed, bottom-up 24-bit BMP")
endif()

# Rows are stored bottom-up, blue-green-red, each padded to four bytes.
math(EXPR row_bytes "(${width} * 3 + 3) / 4 * 4")
math(EXPR pixel_hex "${width} * 6")
math(EXPR top "${height} - 1")
set(rows "")
foreach(y RANGE ${top})
    math(EXPR at "(${pixels_at} + (${top} - ${y}) * ${row_bytes}) * 2")
    string(SUBSTRING "${hex}" ${at} ${pixel_hex} row)
    string(REGEX REPLACE "(..)(..)(..)" "0xff\\3\\2\\1," row "${row}")
    string(APPEND rows "    ${row}\n")
endforeach()

file(WRITE "${HEADER}.new" "// Generated from ${bmp_name} by bmp_to_pixels.cmake.
#pragma once

#include <cstdint>

inline constexpr int ${NAME}Width = ${width};
inline constexpr int ${NAME}Height = ${height};
inline constexpr std::uint32_t ${NAME}Pixels[] = {
${rows}};
")
file(RENAME "${HEADER}.new" "${HEADER}")

# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Builds the MSI from kornyavka.wxs with wixl, for the build (CMakeLists.txt here) and for the test that installs a
# newer version over the old:
#   cmake -DVERSION=1.00 -DPROGRAM=kornyavka.exe -DICON=kornyavka.ico -DHOMEPAGE=URL -DGUIDE=README.ru.md
#         -DANSWER_SHEET=answer-sheet.html -DSCREENSHOTS=docs/screenshots -DOUTPUT=kornyavka-1.00.msi
#         [-DWIXL=wixl] [-DMSIBUILD=msibuild] -P make_msi.cmake
# VERSION is the program's, as in project(); Windows Installer compares major.minor.patch as numbers, so 1.00 is
# 1.0.0 and 1.10 is 1.10.0.
foreach(variable VERSION PROGRAM ICON HOMEPAGE GUIDE ANSWER_SHEET SCREENSHOTS OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "make_msi.cmake: -D${variable}=... is missing")
    endif()
endforeach()
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?$")
    message(FATAL_ERROR "make_msi.cmake: version ${VERSION} is not major.minor[.patch]")
endif()
math(EXPR minor "${CMAKE_MATCH_2}") # without the leading zero
set(patch 0)
if(CMAKE_MATCH_4)
    set(patch ${CMAKE_MATCH_4})
endif()
set(product_version ${CMAKE_MATCH_1}.${minor}.${patch})
if(CMAKE_MATCH_1 GREATER 255 OR minor GREATER 255 OR patch GREATER 65535)
    message(FATAL_ERROR "make_msi.cmake: Windows Installer cannot hold version ${product_version}")
endif()

# The UpgradeCode names the program across all its versions: it never changes, or a newer MSI would install beside
# the old one instead of replacing it. One product code per version, derived from it, so that the same version built
# twice is one product: installing it again repairs it instead of adding a second entry. The package code names
# this very file: it changes with the program, the source and the version.
set(upgrade_code 747516C5-0AC3-401F-8B34-33C285E652BE)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "kornyavka ${product_version}" TYPE SHA1 UPPER)
set(source ${CMAKE_CURRENT_LIST_DIR}/kornyavka.wxs)
file(SHA256 ${PROGRAM} program_hash)
file(SHA256 ${source} source_hash)
file(SHA256 ${ICON} icon_hash)
set(document_hashes)
file(GLOB screenshots ${SCREENSHOTS}/*.png)
foreach(document ${GUIDE} ${ANSWER_SHEET} ${screenshots})
    file(SHA256 ${document} hash)
    string(APPEND document_hashes " ${hash}")
endforeach()
string(UUID package_code NAMESPACE ${upgrade_code}
    NAME "${product_version} ${program_hash} ${source_hash} ${icon_hash}${document_hashes}" TYPE SHA1 UPPER)

if(NOT WIXL)
    find_program(WIXL wixl REQUIRED)
endif()
if(NOT MSIBUILD)
    find_program(MSIBUILD msibuild REQUIRED)
endif()

# wixl (libmsi) writes a new database's texts in "the system's code page", which libgsf takes from WINDOWS_LANGUAGE
# or else from the locale, and marks the database as such (code page 0), whatever the source's Codepage says: in a
# locale without Cyrillic the Russian names are dropped, and on a Windows with another code page they would come out
# garbled. So wixl writes them in 1251, and msibuild, reading them the same way, marks the database itself as 1251
# (_ForceCodepage) and puts into the summary the Russian language (the template), the package code and the subject.
# wixl says "unimplemented" for the shortcut's Advertise="no", yet writes it as a plain shortcut to its Target.
set(ENV{WINDOWS_LANGUAGE} ru)
get_filename_component(output ${OUTPUT} ABSOLUTE)
set(work ${output}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# wixl looks for the files it packs below the folder it runs in.
get_filename_component(program ${PROGRAM} ABSOLUTE)
get_filename_component(icon ${ICON} ABSOLUTE)
file(CREATE_LINK ${program} ${work}/kornyavka.exe SYMBOLIC)
file(CREATE_LINK ${icon} ${work}/kornyavka.ico SYMBOLIC)
foreach(document GUIDE ANSWER_SHEET SCREENSHOTS)
    get_filename_component(${document} ${${document}} ABSOLUTE)
endforeach()
file(CREATE_LINK ${GUIDE} ${work}/README.ru.md SYMBOLIC)
file(CREATE_LINK ${ANSWER_SHEET} ${work}/answer-sheet.html SYMBOLIC)
file(CREATE_LINK ${SCREENSHOTS} ${work}/screenshots SYMBOLIC)
execute_process(COMMAND ${WIXL} --arch x64 -D Version=${product_version} -D UpgradeCode=${upgrade_code}
        -D ProductCode=${product_code} -D Program=kornyavka.exe -D Icon=kornyavka.ico -D Homepage=${HOMEPAGE}
        -D Guide=README.ru.md -D AnswerSheet=answer-sheet.html -D Screenshots=screenshots
        -o kornyavka.msi ${source}
    WORKING_DIRECTORY ${work} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wixl failed (${status}):\n${errors}")
endif()
# wixl leaves the File table's Version empty, so Windows Installer would take the program for an unversioned file
# (compared by date and hash, not version, with a copy already there). The version is the one the program's version
# record gives: its key VS_VERSION_INFO in UTF-16, padded to four bytes, then the fixed part (VS_FIXEDFILEINFO: the
# signature 0xFEEF04BD, the structure's version 1.0, then the file version's high and low double words, each
# little-endian). The languages are the record's two translations, Russian and neutral. The hash wixl wrote belongs
# to unversioned files only.
file(READ ${program} program_bytes HEX)
string(FIND "${program_bytes}" "560053005f00560045005200530049004f004e005f0049004e0046004f000000" key)
if(key GREATER_EQUAL 0)
    string(SUBSTRING "${program_bytes}" ${key} 200 record)
    string(REGEX MATCH "^.*4f000000(0000)?bd04effe00000100(................)" fixed "${record}")
endif()
if(key LESS 0 OR NOT fixed)
    message(FATAL_ERROR "make_msi.cmake: ${PROGRAM} has no version record")
endif()
set(file_version)
foreach(at 4 0 12 8) # the high then the low word of each double word
    string(SUBSTRING "${CMAKE_MATCH_2}" ${at} 4 word)
    string(SUBSTRING "${word}" 2 2 high)
    string(SUBSTRING "${word}" 0 2 low)
    math(EXPR number "0x${high}${low}")
    list(APPEND file_version ${number})
endforeach()
list(JOIN file_version . file_version)
unset(program_bytes)

file(WRITE ${work}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND ${MSIBUILD} kornyavka.msi -i _ForceCodepage.idt
        -q "UPDATE `File` SET `Version` = '${file_version}', `Language` = '1049,0' WHERE `File` = 'kornyavka.exe'"
        -q "DELETE FROM `MsiFileHash` WHERE `File_` = 'kornyavka.exe'"
        -s "Корнявка ${product_version}" "The Kornyavka developers" "x64;1049" "{${package_code}}"
    WORKING_DIRECTORY ${work} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "msibuild failed (${status}):\n${errors}")
endif()
file(RENAME ${work}/kornyavka.msi ${output})
file(REMOVE_RECURSE ${work})

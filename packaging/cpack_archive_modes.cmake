# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Run by cpack once it has made the packages. CPack's .deb writer gives each member of the outer ar archive
# (debian-binary, control.tar, data.tar) the mode its file got from the builder's umask; the archive is written
# again in ar's deterministic mode (owner 0, mode 0644, time 0), members and order unchanged.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(members_dir "${package}.members")
    file(REMOVE_RECURSE "${members_dir}")
    file(MAKE_DIRECTORY "${members_dir}")
    execute_process(COMMAND "${CPACK_KORNYAVKA_AR}" t "${package}"
        OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${CPACK_KORNYAVKA_AR}" x "${package}" WORKING_DIRECTORY "${members_dir}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_KORNYAVKA_AR}" rcDS "${package}" ${members} WORKING_DIRECTORY "${members_dir}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${package}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(REMOVE_RECURSE "${members_dir}")
endforeach()

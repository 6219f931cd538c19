# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed the files and before it packs them. Every file and folder takes the time
# SOURCE_DATE_EPOCH (set in cpack_project.cmake), so that a package does not depend on when each file was built,
# and one mode whatever the builder's umask: folders and programs 0755, the other files 0644. dpkg creates a missing
# folder with the package's mode, so a folder packed as 0700 would hide its files from every user but root.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '$ENV{SOURCE_DATE_EPOCH}'")
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}")
execute_process(
    COMMAND find "${root}" -type d -exec chmod 0755 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${root}" -type f -perm -u+x -exec chmod 0755 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${root}" -type f ! -perm -u+x -exec chmod 0644 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${root}" -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)

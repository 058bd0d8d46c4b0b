# Fails when a C++ file of the tree differs from what clang-format makes of it
# (.clang-format at the top). Run by CTest as SourcesFollowClangFormat:
#   cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P check_format.cmake
# The tree is formatted with clang-format 14 (Debian 12's; CMake looks for
# clang-format-14 first); another version formats some constructs
# differently, so the check is skipped when version 14 is not installed.
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
    message("SKIPPED: the sources are formatted with clang-format 14, not ${version}")
    return()
endif()

set(files)
foreach(folder app bench calc cli fileio paged plan planner platform report res tests ui)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${complaints}\nFormat these files with: clang-format -i FILE...")
endif()

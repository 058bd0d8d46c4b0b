# Fails when translations/quillfen.ts is not what lupdate makes of the window
# code today (a text added, changed or gone without the template made
# afresh), or when lupdate cannot take a text it is shown (a tr() it does not
# understand). Run by CTest as TranslationTemplateIsCurrent:
#   cmake -DLUPDATE=... -DARGUMENTS="..." -DSOURCE_DIR=... -DFRESH=... -P check_template.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
file(REMOVE ${FRESH})
get_filename_component(folder ${FRESH} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${LUPDATE} ${arguments} -ts ${FRESH}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}${errors}")
endif()
# lupdate names what it could not take as FILE:LINE: REASON.
string(REGEX MATCHALL "[^\n]*:[0-9]+: [^\n]*" complaints "${output}${errors}")
if(complaints)
    list(JOIN complaints "\n" complaints)
    message(FATAL_ERROR "lupdate cannot take these texts:\n${complaints}")
endif()

set(template ${SOURCE_DIR}/translations/quillfen.ts)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${template} ${FRESH}
                RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND diff -u ${template} ${FRESH} OUTPUT_VARIABLE changes)
    message(FATAL_ERROR "translations/quillfen.ts is not the template of the code's texts:\n"
                        "${changes}\nMake it afresh with:\n"
                        "  cmake --build build --target update_translation_template")
endif()

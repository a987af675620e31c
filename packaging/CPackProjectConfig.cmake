# Read by cpack before it writes a package: dates every entry by the newest changelog entry, as Debian's
# own builds do, so that the same source gives the same package byte for byte whenever it is packaged.
# A SOURCE_DATE_EPOCH set by the caller wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND dpkg-parsechangelog --file ${CMAKE_CURRENT_LIST_DIR}/changelog --show-field Timestamp
        OUTPUT_VARIABLE changelog_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT changelog_time MATCHES "^[0-9]+$")
        message(FATAL_ERROR "dpkg-parsechangelog could not read the date of ${CMAKE_CURRENT_LIST_DIR}/changelog: ${status}")
    endif()
    # CPack's archives take their entries' dates from this variable, and leave the gzip header's date out.
    set(ENV{SOURCE_DATE_EPOCH} ${changelog_time})
endif()

# Runs a source check over a fixture tree and passes only when it fails with exactly the
# findings listed in EXPECTED (one a line, each a part of the finding's text); TALLY is the
# pattern of the check's count of findings (the include check's when not given).
#   cmake -DCHECK=<CheckIncludes.cmake> -DSOURCE_ROOT=<tree> -DRULES=<rules> -DEXPECTED=<file> -P ExpectFindings.cmake
if(NOT TALLY)
    set(TALLY "([0-9]+) includes or rules break")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${SOURCE_ROOT} -DRULES=${RULES} -P ${CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_VARIABLE output_out)
string(APPEND output "${output_out}")
if(status EQUAL 0)
    message(FATAL_ERROR "the check passed a tree that breaks its rules:\n${output}")
endif()
file(STRINGS ${EXPECTED} expected)
set(missing)
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        list(APPEND missing "${line}")
    endif()
endforeach()
list(LENGTH expected count)
string(REGEX MATCH "${TALLY}" tally "${output}")
if(missing OR NOT CMAKE_MATCH_1 EQUAL count)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "expected ${count} findings, missing:\n  ${missing}\nthe check said:\n${output}")
endif()
message(STATUS "the check found the ${count} expected findings")

# Read by ctest before it runs the tests: lists the cases of the test program and registers them in batches, each batch
# a run of the program over some cases of one suite. A process of the sanitized program takes a second to start and
# exit, as long as many a case, so one process per case would spend minutes of the suite on starting. The long cases
# still run alone, so that the processors stay evenly loaded to the end, and ctest names each of them.
#
# Set by the includer: test_program, test_directory (where the cases run) and test_list (the file that keeps the list).
# Sets vorlane-tests_TESTS, the names of the tests registered, and vorlane-tests_ALONE, those of the cases that run
# alone.

# Cases that run for many seconds each.
set(long_cases "^[^.]*Refusals\\." "^[^.]*RefusedPlaybackCalls\\." "^RandomOperator\\.")
# Long cases whose refusals are split over this many processes, each taking every n-th (VORLANE_SWEEP_PART), so that
# none of them runs on alone for minutes after the others.
set(split_cases "^[^.]*Refusals\\..*/(SmallerWallOverBoundCells|ModifyWall)")
set(parts_of_split_case 4)
# At most this many cases share a process. Most cases take a second or two, so a batch takes less than a minute.
set(most_cases_in_batch 12)

if(NOT EXISTS "${test_program}")
    add_test(vorlane-tests_NOT_BUILT vorlane-tests_NOT_BUILT)
    return()
endif()

if(NOT EXISTS "${test_list}" OR NOT "${test_list}" IS_NEWER_THAN "${test_program}"
   OR NOT "${test_list}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${test_program}" --gtest_list_tests WORKING_DIRECTORY "${test_directory}" TIMEOUT 60
                    OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "${test_program} did not list its tests (${listed}):\n${listing}")
    endif()
    file(WRITE "${test_list}" "${listing}")
endif()

# The list has a line "Suite." for each suite and a line "  Case" for each of its cases; either may end in a comment
# that prints the parameter, which is dropped before the lines become a CMake list.
file(READ "${test_list}" listing)
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;\\]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(vorlane-tests_TESTS)
set(vorlane-tests_ALONE)

function(register_test name filter)
    add_test("${name}" "${test_program}" "--gtest_filter=${filter}")
    set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${test_directory}" ${ARGN})
    set(vorlane-tests_TESTS ${vorlane-tests_TESTS} "${name}" PARENT_SCOPE)
endfunction()

# Registers the cases of one suite that do not run alone, in batches named Suite, or Suite#1, Suite#2, ... where they
# need more than one.
function(register_batches suite cases)
    list(LENGTH cases count)
    if(count EQUAL 0)
        return()
    endif()
    math(EXPR batches "(${count} + ${most_cases_in_batch} - 1) / ${most_cases_in_batch}")
    # As even as the batches can be, so that the last one is no straggler of a single case.
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set(batch 0)
    foreach(first RANGE 0 "${count}" ${size})
        if(first EQUAL count)
            break()
        endif()
        math(EXPR batch "${batch} + 1")
        list(SUBLIST cases ${first} ${size} members)
        list(LENGTH members length)
        list(TRANSFORM members PREPEND "${suite}.")
        string(JOIN ":" filter ${members})
        set(name "${suite}")
        if(batches GREATER 1)
            string(APPEND name "#${batch}")
        endif()
        register_test("${name}" "${filter}" COST ${length})
    endforeach()
    set(vorlane-tests_TESTS ${vorlane-tests_TESTS} PARENT_SCOPE)
endfunction()

set(suite)
set(cases)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
        register_batches("${suite}" "${cases}")
        set(suite "${CMAKE_MATCH_1}")
        set(cases)
    elseif(line MATCHES "^  ([^ ]+)")
        set(case "${CMAKE_MATCH_1}")
        set(name "${suite}.${case}")
        set(bLong FALSE)
        foreach(pattern IN LISTS long_cases)
            if(name MATCHES "${pattern}")
                set(bLong TRUE)
            endif()
        endforeach()
        if(name MATCHES "(^|\\.|/)DISABLED_")
            register_test("${name}" "${name}" DISABLED TRUE)
        elseif(bLong AND name MATCHES "${split_cases}")
            foreach(part RANGE 1 ${parts_of_split_case})
                register_test("${name}#${part}" "${name}" ENVIRONMENT "VORLANE_SWEEP_PART=${part}/${parts_of_split_case}"
                              SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
                list(APPEND vorlane-tests_ALONE "${name}#${part}")
            endforeach()
        elseif(bLong)
            register_test("${name}" "${name}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
            list(APPEND vorlane-tests_ALONE "${name}")
        else()
            list(APPEND cases "${case}")
        endif()
    endif()
endforeach()
register_batches("${suite}" "${cases}")

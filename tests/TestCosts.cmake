# Read by ctest after the tests have been listed. Where the tests have not run before, ctest knows none of their times
# and starts them in the order of the list, which ends with the refusal sweeps: each takes from seconds to minutes, and
# the last of them would run on alone. Started first, they share the processors with the short tests.
foreach(test IN LISTS vorlane-tests_TESTS)
    if(test MATCHES "^[^.]*Refusals\\.")
        set_tests_properties("${test}" PROPERTIES COST 100)
    endif()
endforeach()

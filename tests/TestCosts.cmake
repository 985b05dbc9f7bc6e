# Read by ctest after the tests have been listed. Where the tests have not run before, ctest knows none of their times
# and starts them by their costs, then in the order of the list. The cases that run alone, such as the refusal sweeps,
# take from seconds to minutes each, and the last of them would run on alone. Started first, they share the processors
# with the batches, each of which costs as many as its cases.
foreach(test IN LISTS vorlane-tests_ALONE)
    set_tests_properties("${test}" PROPERTIES COST 100)
endforeach()

# Runs one benchmark binary once, as briefly as it allows, as a test (cmake -P, with
# -DBENCHMARK=<binary> and -DEXTRA=<one more argument, or empty>). It fails when the binary dies of a signal or prints no ratio line, or a
# line saying a ratio could not be had; a hang is the test's time-out. The figures of so short a
# run, and the exit codes the binaries give for their goals, decide nothing.
execute_process(
    COMMAND "${BENCHMARK}" --benchmark_min_time=0.001 --benchmark_repetitions=1 ${EXTRA}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
message("${output}")
if(NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${BENCHMARK} did not end by itself: ${result}\n${errors}")
endif()
if(output MATCHES "no ratio")
    message(FATAL_ERROR "${BENCHMARK} could not compute a ratio\n${errors}")
endif()
if(NOT output MATCHES "(ratio|throughput) -?[0-9.]+ x")
    message(FATAL_ERROR "${BENCHMARK} printed no ratio line\n${errors}")
endif()

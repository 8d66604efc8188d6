# cmake -D FUZZER=<binary> -D SEEDS=<seed folder> -D WORK=<folder> -P RunFuzzer.cmake
#
# Runs one fuzzer for $ENV{FUZZ_SECONDS} seconds (30 when unset) on a fresh copy of
# its seeds in WORK/corpus, so that the source tree is never written. Inputs that
# fail are saved in WORK; any finding fails the run.

set(seconds 30)
if(DEFINED ENV{FUZZ_SECONDS})
    set(seconds $ENV{FUZZ_SECONDS})
endif()

file(REMOVE_RECURSE ${WORK}/corpus)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)

# -timeout: an input that takes longer than 10 s is a finding (a hang).
execute_process(
    COMMAND ${FUZZER} -max_total_time=${seconds} -timeout=10 -print_final_stats=1
            -artifact_prefix=${WORK}/ ${WORK}/corpus
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is saved in ${WORK}")
endif()

# Runs the simulator on SCENARIO and compares its standard output with
# EXPECTED byte for byte (and its standard error with EXPECTED's .stderr
# companion when there is one); on a difference prints a unified diff.
execute_process(COMMAND ${EMULATOR} ${SIM} ${SCENARIO}
  OUTPUT_VARIABLE actual_trace ERROR_VARIABLE actual_errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorant-sim ${SCENARIO} exited with ${status}:\n${actual_errors}")
endif()

function(compare expected_file actual_text actual_file)
  file(READ ${expected_file} expected_text)
  if(NOT actual_text STREQUAL expected_text)
    file(WRITE ${actual_file} "${actual_text}")
    execute_process(COMMAND diff -u ${expected_file} ${actual_file})
    message(FATAL_ERROR "output differs from ${expected_file} (actual output: ${actual_file})")
  endif()
endfunction()

compare(${EXPECTED} "${actual_trace}" ${ACTUAL}.jsonl)
string(REGEX REPLACE "\\.jsonl$" ".stderr" expected_errors ${EXPECTED})
if(EXISTS ${expected_errors})
  compare(${expected_errors} "${actual_errors}" ${ACTUAL}.stderr)
endif()

# cmake -DSTUDIO=exe -DWORK=dir -P ListUi.cmake
# The UI listing shows the screens the loading sequence built, and only reads the data folder:
# a returning player's folder (a save, a launch count, events) is byte for byte the same after.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(COMMAND ${STUDIO} --headless --seed 1 --frames 120 --data-dir ${WORK}/data RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the game did not run to prepare the folder (exit ${played})")
endif()

function(snapshot out)
  file(GLOB_RECURSE files RELATIVE ${WORK}/data ${WORK}/data/*)
  list(SORT files)
  set(lines "")
  foreach(f IN LISTS files)
    file(SHA256 ${WORK}/data/${f} hash)
    string(APPEND lines "${f} ${hash}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

snapshot(before)
if(NOT before MATCHES "prefs.json" OR NOT before MATCHES "events.jsonl")
  message(FATAL_ERROR "the prepared folder lacks a save or events:\n${before}")
endif()
execute_process(COMMAND ${STUDIO} --headless --seed 1 --list-ui --data-dir ${WORK}/data
  RESULT_VARIABLE listed OUTPUT_VARIABLE listing)
if(NOT listed EQUAL 0 OR NOT listing MATCHES "Canvas/")
  message(FATAL_ERROR "--list-ui failed (exit ${listed}):\n${listing}")
endif()
snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "--list-ui changed the data folder\nbefore:\n${before}after:\n${after}")
endif()

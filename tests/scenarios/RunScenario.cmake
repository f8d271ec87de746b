# cmake -DSTUDIO=exe -DSCENARIO=file -DWORK=dir -P RunScenario.cmake
# Plays one scenario on a fresh data folder inside WORK, from WORK (so dumps land there).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${STUDIO} --headless --seed 1 --data-dir ${WORK}/data --script ${SCENARIO}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed (exit ${result}); the game's data is in ${WORK}")
endif()

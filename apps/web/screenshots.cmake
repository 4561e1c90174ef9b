# The manifest's screenshots, played by gerippel-headless: the title, and a
# game a few turns in with a torch lit. Each key script runs out while the game
# waits for the next key (exit status 124), and the last picture it showed is
# the screenshot.
#   cmake -DHEADLESS=gerippel-headless -DOUT=dir -DWORK=scratch-dir -P screenshots.cmake
set(shots
  "title|enter"
  "play|enter +4000 down +500 down +500 left +500 left +500 left +500 left +500 left +500 up +500 up +500 up +500 up +500 left")
foreach(shot ${shots})
  string(REPLACE "|" ";" shot "${shot}")
  list(GET shot 0 name)
  list(GET shot 1 keys)
  file(REMOVE_RECURSE ${WORK}/${name})
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${HEADLESS} --clock 12:00:00 --keys "${keys}" --shots ${WORK}/${name}
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 124)
    message(FATAL_ERROR "gerippel-headless could not play the ${name} screenshot (status ${status})")
  endif()
  file(COPY_FILE ${WORK}/${name}/final.png ${OUT}/screenshot-${name}.png)
endforeach()

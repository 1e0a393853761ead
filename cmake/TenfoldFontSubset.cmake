# Run as a script (cmake -P) by the build: the characters the game's texts use
# (tools/web/font-text.py, the same list the browser build's font is cut to),
# then the system's face cut down to them with pyftsubset.
#   -DPYTHON= -DPYFTSUBSET= -DSOURCE_DIR= -DFONT= -DFONT_INDEX= -DOUT=
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/web/font-text.py ${SOURCE_DIR}/assets
                OUTPUT_FILE ${OUT}.chars RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/web/font-text.py failed")
endif()
execute_process(COMMAND ${PYFTSUBSET} ${FONT} --font-number=${FONT_INDEX} --text-file=${OUT}.chars
                        --output-file=${OUT}.new --layout-features=* --no-hinting
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "pyftsubset could not cut down ${FONT}")
endif()
file(RENAME ${OUT}.new ${OUT})

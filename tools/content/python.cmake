# The content build's Python and the modules it needs.

# Debian's interpreter, where python3-numpy lives (an interpreter earlier on PATH may lack it).
find_program(VELLARA_CONTENT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VELLARA_CONTENT_PYTHON python3 REQUIRED)

# vellara_require_python(WHAT CODE): stops the configuration, naming WHAT, when the content
# build's Python cannot run CODE (an import, with a feature test where one is needed).
function(vellara_require_python what code)
  execute_process(COMMAND ${VELLARA_CONTENT_PYTHON} -c "${code}" RESULT_VARIABLE missing
                  OUTPUT_QUIET ERROR_QUIET)
  if(missing)
    message(FATAL_ERROR "${VELLARA_CONTENT_PYTHON} has no ${what}: run scripts/bootstrap")
  endif()
endfunction()

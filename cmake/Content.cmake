# The baker decides for itself what is out of date, so it runs with every build.
find_program(ZELK_PYTHON python3 HINTS /usr/bin REQUIRED DOC "The system's Python, which sees Debian's packages")

add_custom_target(content ALL
    COMMAND ${ZELK_PYTHON} -m bake ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
    COMMENT "Baking content"
    VERBATIM)

foreach(program zelk zelk-tests zelk-drive zelk-bench)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()

add_test(NAME baker
    COMMAND ${ZELK_PYTHON} -m unittest discover --start-directory ${PROJECT_SOURCE_DIR}/tests/bake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools)

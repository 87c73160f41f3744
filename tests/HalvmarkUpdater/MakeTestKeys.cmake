# cmake -DRELEASE=<halvmark-release> -DDIR=<folder> -P MakeTestKeys.cmake
# Keys A (TEAMA) and B (TEAMB) go into the tests' keyring; C (TEAMC) stays unknown.
file(MAKE_DIRECTORY "${DIR}")
set(ring "")
foreach(pair "a;TEAMA" "b;TEAMB" "c;TEAMC")
    list(GET pair 0 name)
    list(GET pair 1 team)
    file(REMOVE "${DIR}/${name}.pem")
    execute_process(COMMAND "${RELEASE}" keygen --team ${team} --out "${DIR}/${name}.pem"
                    OUTPUT_VARIABLE line RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "keygen failed")
    endif()
    if(NOT name STREQUAL "c")
        string(APPEND ring "${line}")
    endif()
endforeach()
file(WRITE "${DIR}/test-keyring.txt" "${ring}")

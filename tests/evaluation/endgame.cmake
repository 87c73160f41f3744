halvmark_add_test(endgame_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BoardSymmetryTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ThreeManTableTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EndgameTablebaseTests.cpp
    LIBS SendroviEngine
    LABELS engine)

halvmark_add_test(syzygy_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SyzygyTablebaseTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)

# Damaged copies of the test tables; single-threaded, so not in the thread sanitizer's set.
halvmark_add_test(syzygy_file_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SyzygyFileCheckTests.cpp
    LIBS SendroviEngine
    LABELS engine)

# Every legal position of every built-in table, checked move by move and against Syzygy.
# Too slow for the sanitizer builds, so it carries no label and runs in the release build.
halvmark_add_test(endgame_proof_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EndgameProofTests.cpp
    LIBS SendroviEngine)

halvmark_add_test(endgame_thread_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EndgameTablebaseThreadTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)

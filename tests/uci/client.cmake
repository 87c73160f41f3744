halvmark_add_test(uciclient_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/UCIParsersTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UCILineChannelTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UCIEngineFakeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SPRTTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UCIEngineRealTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ExternalAnalysisLineTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EngineMatchTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MatchPlayerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TrainingDataGeneratorTest.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
# The real-engine tests drive the built program.
add_dependencies(uciclient_tests halvmark-uci)

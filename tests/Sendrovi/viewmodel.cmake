halvmark_add_test(app_viewmodel_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ViewModelTestMain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ViewModelHarness.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ConstructionTests.cpp
    LIBS SendroviCore Qt6::Gui
    LABELS app)
set_target_properties(app_viewmodel_tests PROPERTIES AUTOMOC ON)
target_include_directories(app_viewmodel_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)

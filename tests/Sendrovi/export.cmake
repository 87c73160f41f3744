halvmark_add_test(app_export_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/export/ExportTestMain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/DiagramExportTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/PGNFileTextTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/UCIInstallerTests.cpp
    LIBS SendroviCore
    LABELS app)

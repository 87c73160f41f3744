# The translation tables: their reading, merging and checking, and the check that every text in
# the code has a finished translation in each table.
halvmark_add_test(app_localization_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/localization/LocalizedTextTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/localization/NetworkErrorTextTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/localization/TranslationTableTests.cpp
    LIBS SendroviText SendroviTranslationTables
    LABELS app headless)
halvmark_test_selected(selected app)
if(selected)
    add_test(NAME translation_tables_complete
        COMMAND halvmark-translations check --lupdate ${HALVMARK_LUPDATE}
                --source ${CMAKE_SOURCE_DIR}/Sendrovi --source ${CMAKE_SOURCE_DIR}/SendroviEngine
                --source ${CMAKE_SOURCE_DIR}/HalvmarkUpdater ${HALVMARK_TRANSLATION_TABLES})
    set_tests_properties(translation_tables_complete PROPERTIES LABELS app TIMEOUT 600)
endif()

# What the application's tests share, on top of the engine's (tests/support): the loopback HTTP
# server, waiting on the event loop, the built UCI engine, the online puzzle answers, fixed
# instants and readable Qt texts. The widget fixture adds a view model on
# its own store and the main window.
add_library(SendroviTestSupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestEngines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Waiting.cpp
)
target_include_directories(SendroviTestSupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(SendroviTestSupport PUBLIC HalvmarkTestSupport SendroviCore Qt6::Network)
# The UCI engine the tests drive as an outside program. A sanitizer build names an
# uninstrumented one (scripts/test.sh: the release build's): as another process it is only a
# peer of the code under test, and instrumented it takes longer to answer "isready" than the
# client waits.
set(HALVMARK_TEST_UCI_ENGINE "" CACHE FILEPATH
    "UCI engine the application's tests drive (default: this build's halvmark-uci)")
if(HALVMARK_TEST_UCI_ENGINE)
    set(test_uci_engine ${HALVMARK_TEST_UCI_ENGINE})
else()
    set(test_uci_engine $<TARGET_FILE:halvmark-uci>)
endif()
target_compile_definitions(SendroviTestSupport PRIVATE HALVMARK_UCI_PATH="${test_uci_engine}")
set_target_properties(SendroviTestSupport PROPERTIES AUTOMOC ON)
add_dependencies(SendroviTestSupport halvmark-uci)

add_library(SendroviWidgetTestSupport STATIC ${CMAKE_CURRENT_LIST_DIR}/WidgetFixture.cpp)
target_link_libraries(SendroviWidgetTestSupport PUBLIC
    SendroviTestSupport SendroviShell Qt6::Test GTest::gtest)

# The one main of the application's test programs, built for each kind of Qt application:
# link SendroviTestMainCore, SendroviTestMainGui or SendroviTestMainWidgets (with OWN_MAIN).
# Each loads the German table the application installs: the tests read the counts' singulars
# as users do.
set(german ${CMAKE_BINARY_DIR}/Halvmark.app/Contents/Resources/translations/sendrovi_de.qm)
foreach(kind Core Gui Widgets)
    string(TOUPPER ${kind} upper)
    add_library(SendroviTestMain${kind} STATIC ${CMAKE_CURRENT_LIST_DIR}/TestMain.cpp)
    target_compile_definitions(SendroviTestMain${kind} PRIVATE
        HALVMARK_TEST_APPLICATION_${upper}=1 HALVMARK_GERMAN_TABLE="${german}")
    target_link_libraries(SendroviTestMain${kind} PUBLIC GTest::gtest)
    if(TARGET SendroviTranslations)
        add_dependencies(SendroviTestMain${kind} SendroviTranslations)
    endif()
endforeach()
target_link_libraries(SendroviTestMainCore PUBLIC Qt6::Core)
target_link_libraries(SendroviTestMainGui PUBLIC Qt6::Gui)
target_link_libraries(SendroviTestMainWidgets PUBLIC Qt6::Widgets)
# Labelled builds (the sanitizer builds) run no widget suite and leave the widgets unbuilt.
if(HALVMARK_TEST_LABEL)
    set_target_properties(SendroviWidgetTestSupport SendroviTestMainWidgets PROPERTIES
        EXCLUDE_FROM_ALL ON)
endif()

# What the application's tests share: the loopback HTTP server, waiting on the event loop, the
# built UCI engine and the online puzzle answers. The widget fixture adds a view model on
# its own store and the main window.
add_library(SendroviTestSupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestEngines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Waiting.cpp
)
target_include_directories(SendroviTestSupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(SendroviTestSupport PUBLIC SendroviCore Qt6::Network)
target_compile_definitions(SendroviTestSupport PRIVATE
    HALVMARK_UCI_PATH="$<TARGET_FILE:halvmark-uci>")
set_target_properties(SendroviTestSupport PROPERTIES AUTOMOC ON)
add_dependencies(SendroviTestSupport halvmark-uci)

add_library(SendroviWidgetTestSupport STATIC ${CMAKE_CURRENT_LIST_DIR}/WidgetFixture.cpp)
target_link_libraries(SendroviWidgetTestSupport PUBLIC
    SendroviTestSupport SendroviShell Qt6::Test GTest::gtest)

# The one main of the application's test programs, built for each kind of Qt application:
# link SendroviTestMainCore, SendroviTestMainGui or SendroviTestMainWidgets (with OWN_MAIN).
foreach(kind Core Gui Widgets)
    string(TOUPPER ${kind} upper)
    add_library(SendroviTestMain${kind} STATIC ${CMAKE_CURRENT_LIST_DIR}/TestMain.cpp)
    target_compile_definitions(SendroviTestMain${kind} PRIVATE
        HALVMARK_TEST_APPLICATION_${upper}=1)
    target_link_libraries(SendroviTestMain${kind} PUBLIC GTest::gtest)
endforeach()
target_link_libraries(SendroviTestMainCore PUBLIC Qt6::Core)
target_link_libraries(SendroviTestMainGui PUBLIC Qt6::Gui)
target_link_libraries(SendroviTestMainWidgets PUBLIC Qt6::Widgets)

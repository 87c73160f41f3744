# Widget tests of the desktop shell, on the offscreen platform.
halvmark_add_test(app_shell_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/shell/AppBrandingTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/BoardGeometryTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/BoardRendererTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/BuiltApplicationTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/BundleRenameTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/ChessboardInputTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/HeaderControlsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/MainWindowTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/MoveArrowTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/PromotionPickerTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/ShellHooksTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/SingleInstanceTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shell/TranslationsTests.cpp
        # The widget kit: icons, help topics and the view model's observer.
        ${CMAKE_CURRENT_LIST_DIR}/kit/ChoiceKeysTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kit/HelpTopicsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kit/SymbolIconsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kit/ViewModelObserverTests.cpp
    LIBS SendroviWidgetTestSupport SendroviTestMainWidgets
    LABELS app)
# The end-to-end checks start the built bundle.
add_dependencies(app_shell_tests Sendrovi)

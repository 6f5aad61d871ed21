#pragma once
// The screens' tests are linked into one program: linking the screens, Qt and
// the rules once instead of once per test file is most of their build time.
// Each file still runs alone in its own process, exactly as its own program
// did: `kv_ui_tests NAME [Qt Test options]`, NAME being the file's name
// without ".cpp"; ctest runs every file that way.
#include <QApplication>
#include <QTest>

namespace kv::ui::test {

using UiTestMain = int (*)(int argc, char** argv);

// Files register their main under their own name (from __FILE__) while the
// program starts; the runner calls the one named on its command line.
bool registerUiTest(const char* sourceFile, UiTestMain main);

}  // namespace kv::ui::test

// What QTEST_MAIN does for a widgets test, as a registered function instead of
// main(): the same application set-up, the same source path for QFINDTESTDATA.
#define KV_UI_TEST_MAIN(TestObject)                                        \
    namespace {                                                            \
    int kvUiTestMain##TestObject(int argc, char* argv[]) {                 \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QTEST_MAIN_SETUP()                                                 \
        TestObject tc;                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                         \
        return QTest::qExec(&tc, argc, argv);                              \
    }                                                                      \
    [[maybe_unused]] const bool kvUiTestRegistered##TestObject =           \
        kv::ui::test::registerUiTest(__FILE__, &kvUiTestMain##TestObject); \
    }

// For a file that needs its own main (set-up before the application exists).
#define KV_UI_TEST_CUSTOM_MAIN(function)                       \
    namespace {                                                \
    [[maybe_unused]] const bool kvUiTestRegistered##function = \
        kv::ui::test::registerUiTest(__FILE__, &function);     \
    }

#pragma once

#include "Application.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's application object, whose message loop
// and error box the window relies on.
#define KOLBRIN_TEST_MAIN(TestClass)              \
    int main(int argc, char** argv)               \
    {                                             \
        TApplication application(argc, argv);     \
        application.SetTitle("Vevedede");         \
        TestClass test;                           \
        return QTest::qExec(&test, argc, argv);   \
    }

#pragma once

#include "fMain.h"

#include <QTest>

#include <memory>

// A freshly created and shown main window, as start-up makes it.
inline std::unique_ptr<TfrmMain> ShowMainWindow()
{
    auto form = std::make_unique<TfrmMain>();
    form->DoCreate();
    form->Show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the main window did not become active");
    return form;
}

// The key as a person presses it: into the window, along the real focus path.
inline void Press(TfrmMain& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

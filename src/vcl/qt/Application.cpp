#include "Application.h"

#include "Accessible.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "Form.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>

TApplication::TApplication(int& argc, char** argv)
    : fontConfiguration_([] { FcInit(); })
    , qt_(argc, argv)
{
    InstallAccessibleFactory();
    // Debian's qt6-translations-l10n; without it Qt's texts stay English.
    if (qtTexts_.load(QLocale(QLocale::German), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
    else
        qWarning("Qt's German translations are missing (qt6-translations-l10n): its dialogs and menus speak English");
    // Ties the running window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(KOLBRIN_DESKTOP_ID);
}

void TApplication::SetIcon(const TPicture& small, const TPicture& large)
{
    QIcon icon(small);
    icon.addPixmap(large);
    QApplication::setWindowIcon(icon);
}

TApplication::~TApplication()
{
    // Qt winds its fonts down with the application; the reading alongside must be
    // over by then, or what it read outlives Qt's clean-up.
    FontConfigurationRead();
    EndForms();
}

void TApplication::FontConfigurationRead()
{
    if (fontConfiguration_.joinable())
        fontConfiguration_.join();
}

void TApplication::MessageLoop(TForm&)
{
    QApplication::exec();
    // Qt 6.4's Wayland client can hang as the application object closes its
    // connection to the compositor: the event thread waits for a read that never
    // ends, and the destructor waits for that thread, with the window long gone.
    // Nothing is left to do or to save once the window has closed, so on Wayland
    // the process ends here.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

void TApplication::Warn(const std::string& what)
{
    qWarning("%s", what.c_str());
}

void TApplication::ShowException(const Exception& e)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(ErrorText(e.Message())), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The message may quote what the user typed: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

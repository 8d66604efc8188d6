#include "Application.h"

#include "Accessible.h"
#include "Exceptions.h"
#include "Form.h"

#include <QLibraryInfo>
#include <QMessageBox>

#include <exception>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv)
{
    Application = this;
    InstallAccessibleFactory();
    // Debian's qt6-translations-l10n; without it Qt's texts stay English.
    if (qtTexts_.load(QLocale(QLocale::German), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
    else
        qWarning("Qt's German translations are missing (qt6-translations-l10n): its dialogs and menus speak English");
}

TApplication::~TApplication()
{
    forms_.clear();
    Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    created->DoCreate();
}

void TApplication::Run()
{
    if (forms_.empty())
        return;
    forms_.front()->Show();
    QApplication::exec();
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        // Not one of the program's own failures, so nothing the user can act on; the
        // message loop goes on, and the log keeps what happened.
        qWarning("An event handler failed: %s", e.what());
    } catch (...) {
        qWarning("An event handler failed with something that is not an exception");
    }
}

void CallEventHandler(const std::function<void()>& handler)
{
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}

void TApplication::ShowException(const Exception& e)
{
    QMessageBox box(QMessageBox::Critical, Title(), ErrorText(e.Message()), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The message may quote what the user typed: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString TApplication::ErrorText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    // Characters compare by code point. A character beyond the basic plane ends in
    // a low surrogate, which like every character beyond ASCII comes after ".".
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        text += u'.';
    return text;
}

#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers the file dialogs that open while it lives: records what each offered,
// then lets `answer` fill it in and close it, as a person would.
class FileDialogCatcher {
public:
    struct Offer {
        QString title;
        QString file; // the full path offered
        QFileDialog::AcceptMode mode;
        QStringList filters;
        QString saveButton;
    };

    explicit FileDialogCatcher(std::function<void(QFileDialog&)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Each dialog once: one that stays open after its answer fails the test
            // rather than hanging it.
            if (!dialog || !dialog->isVisible() || answered_.contains(dialog))
                return;
            answered_ << dialog;
            const auto* buttons = dialog->findChild<QDialogButtonBox*>();
            const QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            offers.push_back({dialog->windowTitle(), dialog->selectedFiles().value(0), dialog->acceptMode(),
                              dialog->nameFilters(), save ? save->text() : QString()});
            answer_(*dialog);
        });
        timer_.start();
    }

    std::vector<Offer> offers;

    // Puts a whole path into the name field of Qt's own dialog ("fileNameEdit"),
    // as a person types it there; selectFile leaves a field with the focus alone.
    static void Type(QFileDialog& dialog, const QString& path) { dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path); }

    // Presses the dialog's save button, as a person would.
    static void Save(QFileDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click(); }

private:
    std::function<void(QFileDialog&)> answer_;
    QList<QFileDialog*> answered_;
    QTimer timer_;
};

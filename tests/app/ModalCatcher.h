#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Records the message boxes that open while it lives and answers each with Return,
// as a person would, so a test can trigger one without blocking on it. A box that
// Return leaves open is closed all the same and marked.
class ModalCatcher {
public:
    struct Box {
        QString caption;
        QString text;
        Qt::TextFormat format;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool closedByReturn;
    };

    ModalCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            const bool closed = !box->isVisible();
            if (!closed)
                box->done(QMessageBox::Ok);
            boxes.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(), buttons, closed});
        });
        timer_.start();
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

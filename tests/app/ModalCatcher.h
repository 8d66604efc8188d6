#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Records and closes the message boxes that open while it lives, so a test can
// trigger one without blocking on it.
class ModalCatcher {
public:
    struct Box {
        QString caption;
        QString text;
        Qt::TextFormat format;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    ModalCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            boxes.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(), buttons});
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

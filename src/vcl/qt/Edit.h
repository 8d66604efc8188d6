#pragma once

#include <QLineEdit>

#include <string>

// A one-line edit field. It selects its whole text when the focus arrives from the
// keyboard or from the program; a mouse click only places the caret.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const { return text().toStdString(); }

    // Takes the focus as from the program, which selects the whole text.
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

protected:
    void focusInEvent(QFocusEvent* event) override;
};

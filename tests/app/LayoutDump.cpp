// Prints where the stored layout puts every control of the main window, for the
// comparison with the Windows build: one line per control,
//   name parent x y width height text
// with the place in the parent's client area in layout pixels and the client
// area 559 x 458, the stored window's. A label sized to its caption shows "* *"
// for its size, which depends on the font. The form's parent is "-".

#include "fMain.h"

#include <QApplication>
#include <QTextStream>

namespace {

QString TextOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const TLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* edit = qobject_cast<const TEdit*>(&control))
        return edit->text();
    if (const auto* panel = qobject_cast<const TPanel*>(&control))
        return panel->Caption();
    if (control.isWindow())
        return control.windowTitle();
    return {};
}

void Dump(QTextStream& out, const QWidget& control)
{
    const auto* label = qobject_cast<const TLabel*>(&control);
    const QString size = label && label->AutoSize()
        ? QString("* *")
        : QString("%1 %2").arg(control.width()).arg(control.height());
    const QPoint place = control.isWindow() ? QPoint(0, 0) : control.pos();
    out << control.objectName() << ' '
        << (control.isWindow() ? QString("-") : control.parentWidget()->objectName()) << ' '
        << place.x() << ' ' << place.y() << ' ' << size << ' ' << TextOf(control) << '\n';
    for (const QObject* child : control.children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child))
            Dump(out, *widget);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TfrmMain form;
    form.DoCreate();
    form.resize(559, 458);
    form.show();
    QApplication::processEvents();
    QTextStream out(stdout);
    Dump(out, form);
    return 0;
}

// layout_dump [--fonts]
//
// Prints where the stored layout puts every control of the main window, for the
// comparison with the stored layout and with the Windows build: one line per
// control,
//   name parent x y width height text
// with the place in the parent's client area in layout pixels and the client
// area 559 x 458, the stored window's. A label sized to its caption shows "* *"
// for its size, which depends on the font. The form's parent is "-".
//
// --fonts prints instead, in the same order, the font each control writes with,
// as the font system found it:
//   name height style face
// with the height in pixels and the style one of regular, bold, underline and
// bold+underline.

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
    // A control's menu is a window of its own, not a part of the layout.
    for (const QObject* child : control.children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow())
            Dump(out, *widget);
    }
}

void DumpFonts(QTextStream& out, const QWidget& control)
{
    const QFontInfo font(control.font());
    const QString style = font.bold() && font.underline() ? "bold+underline"
                          : font.bold()                   ? "bold"
                          : font.underline()              ? "underline"
                                                          : "regular";
    out << control.objectName() << ' ' << font.pixelSize() << ' ' << style << ' ' << font.family() << '\n';
    for (const QObject* child : control.children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow())
            DumpFonts(out, *widget);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--fonts")) {
        QTextStream(stderr) << "usage: layout_dump [--fonts]\n";
        return 2;
    }
    TfrmMain form;
    form.DoCreate();
    form.resize(559, 458);
    form.show();
    QApplication::processEvents();
    QTextStream out(stdout);
    if (arguments.isEmpty())
        Dump(out, form);
    else
        DumpFonts(out, form);
    return 0;
}

// The least a window with text pays at start-up: one label, shown maximised. Its
// first text makes Qt read the font configuration, load a font and start the
// accessibility bridge, all before the window is mapped.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window("Kolbrin");
    window.setWindowTitle("Label window");
    window.showMaximized();
    return QApplication::exec();
}

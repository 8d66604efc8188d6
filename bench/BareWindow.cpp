// The yardstick of start-up: an empty Qt window, shown maximised.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.showMaximized();
    return QApplication::exec();
}

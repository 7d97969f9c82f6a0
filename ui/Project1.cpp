#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    TForm1 MainForm; // the first window created is the main window
    MainForm.show();
    return Application.exec();
}

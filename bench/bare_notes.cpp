// The yardstick for starting up: as many frameless text fields as the argument says, and nothing else.

#include <QApplication>
#include <QPlainTextEdit>

#include <list>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    std::list<QPlainTextEdit> fields(QApplication::arguments().value(1).toUInt());
    int index = 0;
    for (QPlainTextEdit& field : fields) {
        field.setWindowFlag(Qt::FramelessWindowHint);
        field.setPlainText(QString("Note %1\nMilk, eggs and a loaf of bread").arg(index));
        field.setGeometry(index % 20 * 50, index / 20 * 80, 200, 150);
        field.show();
        ++index;
    }
    return QApplication::exec();
}

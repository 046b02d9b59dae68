// The floor of a whole-process figure: a Qt program that starts its core application, says one
// line and ends. What the pair tool costs beyond this is its own.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QTextStream(stdout) << "hello\n";
    return 0;
}

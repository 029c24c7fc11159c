#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The window of this program arrives with its own issue; until then a placeholder shows.
    QLabel window(QStringLiteral("Corvana - 1"));
    window.setWindowTitle(QStringLiteral("Corvana"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}

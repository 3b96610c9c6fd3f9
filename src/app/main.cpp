#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvalis"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("korvalis.io"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQmlApplicationEngine moteur;
    QObject::connect(&moteur, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    moteur.load(QUrl(QStringLiteral("qrc:/qt/qml/Korvalis/App/qml/Main.qml")));
    return app.exec();
}

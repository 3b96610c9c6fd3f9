#include "support/ChargeurQml.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlError>

namespace kvtest {

namespace {
QStringList *s_collecte = nullptr;
QtMessageHandler s_precedent = nullptr;

// A warning of the QML machinery: logged by QML code or the engine's
// categories, naming a QML file, or written by the engine's own classes
// ("QQmlComponent: Created graphical object was not placed in the graphics
// scene.", "QML Text: Binding loop detected..."), which name no file.
bool estAvertissementQml(const QMessageLogContext &contexte, const QString &message)
{
    const QByteArray categorie(contexte.category ? contexte.category : "");
    return categorie.startsWith("qml") || categorie.startsWith("js") || categorie.startsWith("qt.qml")
        || categorie.startsWith("qt.quick") || message.contains(QLatin1String(".qml"))
        || message.startsWith(QLatin1String("QQml")) || message.startsWith(QLatin1String("QQuick"))
        || message.startsWith(QLatin1String("QML "));
}

void collecter(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    const bool avertissement = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (s_collecte && avertissement && estAvertissementQml(contexte, message))
        s_collecte->append(message);
    if (s_precedent)
        s_precedent(type, contexte, message);
}
} // namespace

ChargeurQml::ChargeurQml()
{
    const QByteArray chemin = qgetenv("QML_IMPORT_PATH");
    for (const QByteArray &p : chemin.split(':')) {
        if (!p.isEmpty())
            m_moteur.addImportPath(QString::fromLocal8Bit(p));
    }
    m_moteur.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&m_moteur, &QQmlEngine::warnings, [this](const QList<QQmlError> &erreurs) {
        for (const QQmlError &e : erreurs)
            m_avertissements.append(e.toString());
    });
    s_collecte = &m_avertissements;
    s_precedent = qInstallMessageHandler(collecter);
}

ChargeurQml::~ChargeurQml()
{
    m_objets.clear();
    qInstallMessageHandler(s_precedent);
    s_collecte = nullptr;
}

QObject *ChargeurQml::creer(QQmlComponent &composant, const QVariantMap &proprietes)
{
    if (composant.isError()) {
        for (const QQmlError &e : composant.errors())
            m_avertissements.append(e.toString());
        return nullptr;
    }
    QObject *objet = composant.createWithInitialProperties(proprietes);
    if (!objet) {
        for (const QQmlError &e : composant.errors())
            m_avertissements.append(e.toString());
        return nullptr;
    }
    m_objets.emplace_back(objet);
    QCoreApplication::processEvents();
    return objet;
}

QObject *ChargeurQml::charger(const QUrl &url, const QVariantMap &proprietes)
{
    QQmlComponent composant(&m_moteur, url, QQmlComponent::PreferSynchronous);
    return creer(composant, proprietes);
}

QObject *ChargeurQml::chargerTexte(const QByteArray &source, const QVariantMap &proprietes)
{
    QQmlComponent composant(&m_moteur);
    composant.setData(source, QUrl(QStringLiteral("qrc:/test/Enveloppe.qml")));
    return creer(composant, proprietes);
}

} // namespace kvtest

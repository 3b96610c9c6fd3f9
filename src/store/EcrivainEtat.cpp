#include "store/EcrivainEtat.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcSauvegarde, "io.korvalis.sauvegarde")

EcrivainEtat::EcrivainEtat()
{
    m_fil.setObjectName(QStringLiteral("io.korvalis.sauvegarde"));
    m_travailleur = new QObject;
    m_travailleur->moveToThread(&m_fil);
    connect(&m_fil, &QThread::finished, m_travailleur, &QObject::deleteLater);
    m_fil.start(QThread::LowPriority);
}

EcrivainEtat::~EcrivainEtat()
{
    m_fil.quit();
    m_fil.wait();
}

QString EcrivainEtat::ecrireFichier(const Etat &etat, const QString &chemin)
{
    const std::optional<QByteArray> octets = etat.ecrire();
    if (!octets)
        return QStringLiteral("Sauvegarde impossible : l'état contient un nombre non fini, "
                              "qui n'a pas de forme JSON.");
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier))
        return QStringLiteral("Sauvegarde impossible : le dossier %1 ne peut pas être créé.").arg(dossier);
    // QSaveFile writes beside the target and renames over it only once the
    // whole content is on disk: a crash mid-write leaves the old file whole.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return QStringLiteral("Sauvegarde impossible : ") + fichier.errorString();
    if (fichier.write(*octets) != octets->size()) {
        const QString erreur = fichier.errorString();
        fichier.cancelWriting();
        return QStringLiteral("Sauvegarde impossible : ") + erreur;
    }
    if (!fichier.commit())
        return QStringLiteral("Sauvegarde impossible : ") + fichier.errorString();
    return QString();
}

quint64 EcrivainEtat::ecrire(const Etat &etat, const QString &chemin)
{
    const quint64 numero = ++m_dernierNumero;
    QMetaObject::invokeMethod(m_travailleur, [this, etat, chemin, numero] {
        const QString erreur = ecrireFichier(etat, chemin);
        if (!erreur.isEmpty())
            qCWarning(lcSauvegarde) << erreur;
        Q_EMIT termine(numero, erreur);
    });
    return numero;
}

QString EcrivainEtat::ecrireEtAttendre(const Etat &etat, const QString &chemin)
{
    QString erreur;
    ++m_dernierNumero;
    QMetaObject::invokeMethod(
        m_travailleur, [&] { erreur = ecrireFichier(etat, chemin); }, Qt::BlockingQueuedConnection);
    return erreur;
}

void EcrivainEtat::attendre()
{
    QMetaObject::invokeMethod(m_travailleur, [] {}, Qt::BlockingQueuedConnection);
}

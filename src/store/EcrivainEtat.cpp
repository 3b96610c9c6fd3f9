#include "store/EcrivainEtat.h"

#include "texts/LangueInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcSauvegarde, "io.korvalis.sauvegarde")

namespace {

QString messageDisquePlein(qint64 manquants, qint64 total)
{
    // Sizes are written as the interface's language writes them (192,0 ko or 192.0 kB).
    const QLocale locale = LangueInterface::actuelle().locale();
    return QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : le disque est peut-être plein (%1 sur %2 n'ont pas pu être "
                          "écrits). Libérez de la place : vos changements seront enregistrés au prochain essai.")
        .arg(locale.formattedDataSize(manquants, 1, QLocale::DataSizeTraditionalFormat),
             locale.formattedDataSize(total, 1, QLocale::DataSizeTraditionalFormat));
}

} // namespace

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
        return QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : l'état contient un nombre non fini, "
                              "qui n'a pas de forme JSON.");
    return ecrireOctets(*octets, chemin);
}

QString EcrivainEtat::ecrireOctets(const QByteArray &octets, const QString &chemin)
{
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier))
        return QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : le dossier %1 ne peut pas être créé.").arg(dossier);
    // QSaveFile writes beside the target and renames over it only once the
    // whole content is on disk: a crash mid-write leaves the old file whole.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : ") + fichier.errorString();
    const qint64 ecrits = fichier.write(octets);
    if (ecrits != octets.size()) {
        // A write cut short sets no error of its own (and a commit would then
        // rename a truncated file over the good one): a full disk or quota is
        // by far the likeliest cause.
        const QString erreur = fichier.error() == QFileDevice::NoError || fichier.error() == QFileDevice::ResourceError
            ? messageDisquePlein(octets.size() - qMax<qint64>(ecrits, 0), octets.size())
            : QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : ") + fichier.errorString();
        fichier.cancelWriting();
        return erreur;
    }
    if (!fichier.commit()) {
        if (fichier.error() == QFileDevice::ResourceError)
            return messageDisquePlein(octets.size(), octets.size());
        return QCoreApplication::translate("EcrivainEtat", "Sauvegarde impossible : ") + fichier.errorString();
    }
    return QString();
}

quint64 EcrivainEtat::ecrire(const Etat &etat, const QString &chemin)
{
    const quint64 numero = ++m_dernierNumero;
    QMetaObject::invokeMethod(m_travailleur, [this, etat, chemin, numero, ecriture = m_ecriture] {
        const QString erreur = ecriture ? ecriture(etat, chemin) : ecrireFichier(etat, chemin);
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
        m_travailleur, [&] { erreur = m_ecriture ? m_ecriture(etat, chemin) : ecrireFichier(etat, chemin); },
        Qt::BlockingQueuedConnection);
    if (!erreur.isEmpty())
        qCWarning(lcSauvegarde) << erreur;
    return erreur;
}

void EcrivainEtat::attendre()
{
    QMetaObject::invokeMethod(m_travailleur, [] {}, Qt::BlockingQueuedConnection);
}

void EcrivainEtat::apres(std::function<void()> tache)
{
    QMetaObject::invokeMethod(m_travailleur, std::move(tache));
}

#include "ui/ControleurChoixListe.h"

#include "texts/LangueInterface.h"

#include <QVariantMap>

QString ControleurChoixListe::titre() const
{
    for (const QVariant &o : m_options) {
        const QVariantMap option = o.toMap();
        if (option.value(QStringLiteral("id")).toString() == m_valeur)
            return option.value(QStringLiteral("titre")).toString();
    }
    return m_valeur;
}

void ControleurChoixListe::choisir(const QString &id)
{
    if (id != m_valeur)
        Q_EMIT choix(id);
}

QString ControleurLangue::langueDuChoix(const QString &choix)
{
    if (choix == QLatin1String("fr") || choix == QLatin1String("en"))
        return choix;
    const LangueInterface &l = LangueInterface::actuelle();
    // A run started with a forced language says nothing of the system's own.
    return l.choixAuDemarrage != QLatin1String("auto") ? l.systeme() : l.courante;
}

QString ControleurLangue::nomDe(const QString &langue)
{
    return langue == QLatin1String("en") ? QStringLiteral("English") : QStringLiteral("Français");
}

QString ControleurLangue::aide() const
{
    return automatique() ? tr("Automatique : la langue de macOS")
                         : tr("La langue de Korvalis");
}

QString ControleurLangue::texteAutomatique() const
{
    return tr("Automatique");
}

QString ControleurLangue::texteLangueSysteme() const
{
    return tr("La langue de macOS");
}

void ControleurLangue::choisir(const QString &choix)
{
    if (choix != m_choix)
        Q_EMIT choixModifie(choix);
}

#include "engine/MiroirEtatMoteur.h"

#include "engine/VueEtatMoteur.h"

#include <QStringList>

#include <algorithm>

MiroirEtatMoteur::MiroirEtatMoteur(Moteur &moteur)
    : m_moteur(moteur)
{
}

MiroirEtatMoteur &MiroirEtatMoteur::partage()
{
    static MiroirEtatMoteur *const instance = new MiroirEtatMoteur(Moteur::partage());
    return *instance;
}

void MiroirEtatMoteur::oublier()
{
    m_etat.reset();
    m_cle.clear();
}

void MiroirEtatMoteur::pousser(const Etat &etat, const QString &cle, const QString &offreId, bool tous,
                               const QSet<QString> &garder)
{
    // Unchanged lists compare by their shared data at once: checking a large
    // state that did not change costs next to nothing.
    if (m_etat && m_cle == cle && m_numero == m_moteur.nombrePoussees() && *m_etat == etat)
        return;
    oublier();
    m_moteur.chargerEtat(VueEtatMoteur(etat), offreId, tous, garder);
    m_etat = etat;
    m_cle = cle;
    m_numero = m_moteur.nombrePoussees();
}

void MiroirEtatMoteur::pourOffre(const Etat &etat, const QString &offreId, bool tous, const QSet<QString> &garder)
{
    QStringList gardes(garder.cbegin(), garder.cend());
    gardes.sort();
    const QString cle = QStringLiteral("offre|%1|%2|%3").arg(offreId, tous ? QStringLiteral("tous") : QString(),
                                                            gardes.join(QLatin1Char(',')));
    pousser(etat, cle, offreId, tous, garder);
}

void MiroirEtatMoteur::pourAppel(const Etat &etat, const QString &appelId)
{
    const auto appel = std::find_if(etat.appels.cbegin(), etat.appels.cend(),
                                    [&appelId](const Appel &a) { return a.id == appelId; });
    if (appel == etat.appels.cend()) {
        pourOffre(etat, QString());
        return;
    }
    const QString contactId = appel->contactId.value_or(QString());

    Etat reduit = etat;
    reduit.contacts.clear();
    for (const Contact &c : etat.contacts) {
        if (!contactId.isEmpty() && c.id == contactId)
            reduit.contacts.append(c);
    }
    reduit.appels.clear();
    for (const Appel &a : etat.appels) {
        if (a.id == appelId || (!contactId.isEmpty() && a.contactId == std::optional<QString>(contactId)))
            reduit.appels.append(a);
    }
    reduit.interactions.clear();
    for (const Interaction &i : etat.interactions) {
        if (!contactId.isEmpty() && i.contactId == contactId)
            reduit.interactions.append(i);
    }

    QSet<QString> garder{appelId};
    if (!contactId.isEmpty())
        garder.insert(contactId);
    pousser(reduit, QStringLiteral("appel|") + appelId, etat.offreIdExistant(appel->offreId), false, garder);
}

// Writing the running call into its stored record, telling the user when
// that write fails, closing the calls a crash left in progress, and the
// end-of-call synthesis.

#include "call/SessionAppel.h"

#include "engine/Moteur.h"
#include "ground/DecodageSouple.h"
#include "ground/Preferences.h"
#include "store/Store.h"

#include <QCoreApplication>

#include <cmath>

void SessionAppel::sauvegarderAppelEnCours()
{
    ++m_jetonSauvegarde;
    m_sauvegardePrevue = false;
    if (!m_appelId || !estActif() || !m_store.appel(*m_appelId))
        return;
    const qint64 echos = m_tr.echosArrivee + m_tr.phrasesEcho.size();
    const QList<Aide> aides = aidesTerminees();
    const double duree = calculerDureeEcoulee();
    const QString horodatage = m_store.horodatage();
    m_store.modifierAppel(*m_appelId, [&](Appel &a) {
        if (echos > 0)
            a.echosRetires = echos;
        else
            a.echosRetires.reset();
        a.transcript = m_tr.finals;
        a.aides = aides;
        a.detections = m_detections;
        a.duree = std::llround(duree);
        a.majLe = horodatage;
    });
}

void SessionAppel::surEchecSauvegardeStore(const QString &message)
{
    // Only the call's own writes concern the call screens; the store's own
    // notice covers the rest of the application.
    if (!estActif() && !m_arretEnCours && m_etat != EtatSession::Termine)
        return;
    if (m_etat == EtatSession::Termine && m_appelEnregistre)
        return;
    const QString texte =
        QCoreApplication::translate("SessionAppel",
                                    "L'appel n'a pas pu être enregistré sur ce Mac : %1 Laissez l'application "
                                    "ouverte, il sera réessayé à la prochaine modification.")
            .arg(message.isEmpty() ? QCoreApplication::translate("SessionAppel", "l'écriture a échoué.") : message);
    if (texte == m_erreurEnregistrement)
        return;
    m_erreurEnregistrement = texte;
    m_appelEnregistre = false;
    Q_EMIT enregistrementChange();
}

void SessionAppel::cloreAppelsInterrompus()
{
    const QDateTime limite = m_maintenant().addSecs(-90);
    const std::optional<QString> ici = m_preferences.texte(cleAppelIci);
    const std::optional<QString> courant = m_appelId;
    const QList<Appel> appels = m_store.etat().appels;
    for (const Appel &a : appels) {
        if (a.statut != QLatin1String("en_cours") || (courant && a.id == *courant))
            continue;
        std::optional<QDateTime> derniere = dateDepuisTexte(a.majLe);
        if (!derniere)
            derniere = dateDepuisTexte(a.debut);
        const bool abandonne = !derniere || *derniere <= limite || (ici && a.id == *ici);
        if (!abandonne)
            continue;
        qint64 finMs = -1;
        for (const Segment &s : a.transcript) {
            QString t = s.texte;
            t.remove(QLatin1Char(' '));
            t.remove(QLatin1Char('\t'));
            if (!t.isEmpty())
                finMs = std::max(finMs, s.finMs);
        }
        if (finMs >= 0)
            m_store.reprendreAppelInterrompu(a.id, finMs);
        else
            m_store.marquerAppelInterrompu(a.id);
    }
    if (ici && ici != courant) {
        const std::optional<Appel> a = m_store.appel(*ici);
        if (!a || a->statut != QLatin1String("en_cours"))
            m_preferences.retirer(cleAppelIci);
    }
}

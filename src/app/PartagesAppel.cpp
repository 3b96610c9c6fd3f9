// The live call among the shared instances: the session, its audio side over
// the real capture and engines, and its road to the AI client.

#include "app/Partages.h"

#include "ai/ClientIA.h"
#include "app/AudioAppelReel.h"
#include "app/ExecuteurClientIA.h"
#include "app/LiensServices.h"
#include "app/RaccourcisAppel.h"
#include "app/TelemetrieQualite.h"
#include "cloud/Qualite.h"
#include "call/SessionAppel.h"
#include "cloud/synchro/Synchro.h"
#include "call/aide/GenerateurBriefAuto.h"
#include "engine/Catalogue.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "toasts/Planificateur.h"

#include <QDir>

SessionAppel &Partages::sessionAppel()
{
    if (!m_sessionAppel) {
        m_audioAppel = creerAudioAppel();
        m_sessionAppel = std::make_unique<SessionAppel>(store(), preferences(), Planificateur::systeme(),
                                                        [] { return QDateTime::currentDateTimeUtc(); },
                                                        m_audioAppel.get());
        m_executeurAppel = std::make_unique<ExecuteurClientIA>(clientIA());
        m_generateurBrief = std::make_unique<GenerateurBriefAuto>(*m_executeurAppel, store().moteur(), store());
        // The call's rows and its service reports go through the report queue.
        m_telemetrie = std::make_unique<TelemetrieQualite>(qualite());
        m_sessionAppel->brancherIA(*m_executeurAppel, m_telemetrie.get(), Catalogue::partage().tachesLive(),
                                   m_generateurBrief->fonction());
        m_sessionAppel->signalerService = [this](const QString &source, const QString &message,
                                                 const QString &details) {
            const auto d = JSONValeur::depuisDonnees(details.toUtf8());
            qualite().signaler(source, message, d && d->entrees() ? *d->entrees() : JSONValeur::Objet());
        };

        // The shell follows the call through its links: the phase, the
        // elapsed time, and the end of the call before a quit.
        SessionAppel *session = m_sessionAppel.get();
        LiensServices &l = liens();
        QObject::connect(session, &SessionAppel::etatChange, &l,
                         [this, &l, session](EtatSession ancien, EtatSession nouveau) {
                             l.definirEtatAppel(nouveau);
                             // The call's global shortcuts are held while it runs.
                             if (!session->avecRaccourcis)
                                 return;
                             if (ancien == EtatSession::Connexion && nouveau == EtatSession::EnCours)
                                 raccourcisAppel().enregistrer();
                             else if (nouveau == EtatSession::Termine || nouveau == EtatSession::Inactif)
                                 raccourcisAppel().retirer();
                         });
        // The synchroniser keeps a live call's record out of its passes
        // until the call ends, then pushes it soon after.
        auto enDirect = std::make_shared<QString>();
        QObject::connect(session, &SessionAppel::appelIdChange, &l, [this, session, enDirect] {
            if (session->appelId() && session->etat() == EtatSession::Connexion) {
                *enDirect = *session->appelId();
                synchro().appelCommence(*enDirect);
            }
        });
        QObject::connect(session, &SessionAppel::etatChange, &l,
                         [this, enDirect](EtatSession, EtatSession nouveau) {
                             if ((nouveau == EtatSession::Termine || nouveau == EtatSession::Inactif)
                                 && !enDirect->isEmpty())
                                 synchro().appelTermine(std::exchange(*enDirect, QString()));
                         });
        l.dureeEcoulee = [session] { return session->calculerDureeEcoulee(); };
        l.terminerAppel = [session](std::function<void()> fini) {
            session->terminer([fini](const std::optional<QString> &) {
                if (fini)
                    fini();
            });
        };
    }
    return *m_sessionAppel;
}

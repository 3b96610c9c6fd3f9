#include "engine/DemoAppelGuide.h"

#include "engine/Moteur.h"
#include "model/Etat.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMoteur)

const std::optional<ContenuDemoAppelGuide> &DemoAppelGuide::contenu()
{
    if (m_demande)
        return m_contenu;
    m_demande = true;
    try {
        const Etat demo = m_moteur.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
        m_contenu = ContenuDemoAppelGuide{demo.entreprise, demo.profilsClients, demo.objections};
    } catch (const ErreurMoteur &e) {
        // The guided call then coaches on the user's own content.
        qCWarning(lcMoteur) << "Contenu de démo indisponible :" << e.detail();
    }
    return m_contenu;
}

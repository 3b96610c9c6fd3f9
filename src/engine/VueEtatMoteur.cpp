#include "engine/VueEtatMoteur.h"

#include "model/method/ContenuBilingue.h"
#include "engine/DemoAppelGuide.h"
#include "engine/TexteJSON.h"

VueEtatMoteur::VueEtatMoteur(Etat etat, bool appelGuideEnCours, DemoAppelGuide *demo)
    : m_etat(std::move(etat)), m_appelGuideEnCours(appelGuideEnCours), m_demo(demo)
{
}

QString VueEtatMoteur::texteVuePourOffre(const QString &offreId, bool tous,
                                         const QSet<QString> &garder, bool anglais) const
{
    Etat vue = m_etat.pourOffre(offreId, tous, garder);

    // The script works on methods in the language of the interface, and on
    // call flows it can follow: a method without one gets the built-in flows.
    for (FrameworkVente &f : vue.frameworks) {
        f = contenuBilingue::traduireFramework(f, anglais);
        if (f.deroules.isEmpty())
            f = f.completerParDefaut();
    }

    if (m_appelGuideEnCours && m_demo) {
        if (const std::optional<ContenuDemoAppelGuide> &demo = m_demo->contenu()) {
            vue.entreprise = demo->entreprise;
            vue.profilsClients = demo->profilsClients;
            vue.objections = demo->objections;
        }
    }

    // Collections the script never reads: sending them would only cost time.
    vue.zivelConversations.clear();
    vue.zivelMemoire.clear();
    vue.briefsAgenda.clear();
    vue.zivelMemoireOffres.clear();
    vue.argumentairesOffres.clear();
    vue.argumentaire.reset();

    return texteJSON(vue);
}

std::optional<JSONValeur> VueEtatMoteur::contexteOffre(const QString &offreId, bool tous) const
{
    return m_etat.contexteOffreMoteur(offreId, tous);
}

QString VueEtatMoteur::offreIdExistant(const std::optional<QString> &offreId) const
{
    return m_etat.offreIdExistant(offreId);
}

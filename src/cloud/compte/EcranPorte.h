#pragma once

// The gate's choice of screen: a pure function of the account, the
// synchroniser, the store and the running call, evaluated again whenever one
// of them changes. Screens never navigate: they act on the account and the
// next evaluation shows the next screen.

#include "cloud/compte/VoisinsCompte.h"

#include <QString>

#include <optional>

class Compte;

struct EcranPorte
{
    enum class Cas { Chargement, App, Connexion, CodeMFA, MotDePasse, Entreprise, SansEquipe, DonneesLocales };

    Cas cas = Cas::App;
    /// The loading screen's sentence.
    QString texte;

    bool operator==(const EcranPorte &) const = default;

    /// Everything the choice reads.
    struct Entrees
    {
        bool avecServeur = false;
        bool appelEnCours = false;
        bool aUneSession = false;
        bool besoinCodeMFA = false;
        bool besoinMotDePasse = false;
        bool besoinEntreprise = false;
        bool infosPresentes = false;
        /// The account's state is `connexion`.
        bool enConnexion = false;
        bool sansEquipe = false;
        SynchroCompte::Phase phase = SynchroCompte::Phase::Inactive;
        std::optional<QString> progression;
        /// The store holds no contact and no call.
        bool storeVide = true;
    };
    static EcranPorte calculer(const Entrees &e);
    static EcranPorte calculer(const Compte &compte, const SynchroCompte *synchro, bool storeVide,
                               bool appelEnCours);

    /// The screen's name: "chargement", "app", "connexion", "codeMFA",
    /// "motDePasse", "entreprise", "sansEquipe", "donneesLocales".
    static QString nom(Cas cas);
    QString nom() const { return nom(cas); }
    /// The QML file of the screen, in the application's views; empty for `App`.
    static QString vueQml(Cas cas);
    QString vueQml() const { return vueQml(cas); }
};

#pragma once

// What the gate screens need of the signed-in account: the published fields
// they show and the operations they start. The screens never navigate: they
// call these and the gate's next choice shows the next screen. The account
// service implements it through a thin adapter, so the screens' controllers
// know nothing of how the account reaches the backend.

#include "cloud/Resultat.h"
#include "model/cloud/MonCompte.h"
#include "model/cloud/MonEquipe.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class ComptePorte : public QObject
{
    Q_OBJECT

public:
    /// A pending request to add another workspace (a second account on this machine).
    struct AjoutEspace
    {
        QString retour;
        QString libelleRetour;
        QString emailRetour;
        bool creation = false;
        bool operator==(const AjoutEspace &) const = default;
    };
    /// The outcome of the last authentication link.
    struct ResultatLien
    {
        enum class Genre { Message, Connecte, ChoisirMotDePasse, Ignore };
        Genre genre = Genre::Ignore;
        QString texte; ///< for `Message`
        bool operator==(const ResultatLien &) const = default;
    };

    /// Another workspace of this machine whose account can open without signing in.
    struct AutreEspace
    {
        QString id;
        QString nom;
        QString libelle;
        bool operator==(const AutreEspace &) const = default;
    };

    using QObject::QObject;

    // ---- Published fields ----
    virtual std::optional<AjoutEspace> ajoutEspace() const = 0;
    virtual std::optional<QString> emailAConfirmer() const = 0;
    virtual std::optional<QUrl> attenteGoogle() const = 0;
    virtual std::optional<ResultatLien> dernierLien() const = 0;
    virtual void effacerDernierLien() = 0;
    virtual std::optional<QString> messageSession() const = 0;
    virtual std::optional<QString> emailCourant() const = 0;
    virtual std::optional<MonCompte> infos() const = 0;

    // ---- Sign-in and sign-up ----
    virtual void connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel) = 0;
    /// The address to confirm when the new account must first confirm it; none when signed in at once.
    virtual void inscrire(const QString &email, const QString &motDePasse, const QString &nom,
                          const QString &entreprise, Rappel<std::optional<QString>> rappel) = 0;
    /// True when the account is signed in; false while the browser page is pending.
    virtual void connecterAvecGoogle(Rappel<bool> rappel) = 0;
    virtual void rouvrirPageGoogle() = 0;
    virtual void annulerConnexionGoogle() = 0;
    virtual void renvoyerConfirmation(const QString &email, Rappel<Rien> rappel) = 0;
    virtual void demanderReinitialisation(const QString &email, Rappel<Rien> rappel) = 0;
    /// Never fails from the screens' point of view.
    virtual void deconnecter(std::function<void()> fini) = 0;
    /// Drops the pending add-workspace request and goes back to the workspace left.
    virtual void annulerAjoutEspace() = 0;
    /// The other workspaces kept here with a saved session, in the registry's order.
    virtual QList<AutreEspace> autresEspaces() const = 0;
    virtual void ouvrirEspace(const QString &id) = 0;

    // ---- Steps after a sign-in ----
    virtual void verifierCodeMFA(const QString &code, Rappel<Rien> rappel) = 0;
    virtual void choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel) = 0;
    virtual void completerInscription(const QString &entreprise, Rappel<Rien> rappel) = 0;
    /// "Plus tard" and "Passer": the step is skipped, nothing is sent.
    virtual void passerMotDePasse() = 0;
    virtual void passerEntreprise() = 0;
    /// Reloads the account record; the outcome shows through the fields.
    virtual void rafraichirMonCompte(std::function<void()> fini) = 0;

    // ---- Account deletion ----
    virtual void apercuSuppression(Rappel<ApercuSuppression> rappel) = 0;
    virtual void supprimerCompte(const QString &confirmation, Rappel<Rien> rappel) = 0;

Q_SIGNALS:
    /// Any published field changed.
    void change();
};

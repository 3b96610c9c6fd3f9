#pragma once

// An account for the gate controllers' tests: its published fields are set by
// the test, and each operation waits, recorded with its arguments, until the
// test answers it, so that what a screen does while a request runs shows.

#include "cloud/porte/ComptePorte.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace kvtest {

class ComptePorteEssai final : public ComptePorte
{

public:
    struct Appel
    {
        QString operation;
        QStringList arguments;
    };

    std::optional<AjoutEspace> ajout;
    std::optional<QString> aConfirmer;
    std::optional<QUrl> google;
    std::optional<ResultatLien> lien;
    std::optional<QString> session;
    std::optional<QString> courant;
    std::optional<MonCompte> compte;
    int passesMotDePasse = 0;
    int passesEntreprise = 0;
    int reouvertures = 0;
    int annulationsGoogle = 0;
    int retoursEspace = 0;
    QList<AutreEspace> autres;
    QStringList espacesOuverts;

    QList<Appel> appels;
    /// The answers still owed, oldest first.
    QList<std::function<void(std::optional<ErreurCloud>)>> enAttente;

    /// Publishes a change of the fields set by the test.
    void publier() { emit change(); }
    /// Answers the oldest pending operation: success, or the given error.
    void repondre(std::optional<ErreurCloud> erreur = std::nullopt)
    {
        auto f = enAttente.takeFirst();
        f(std::move(erreur));
    }
    int nombre(const QString &operation) const
    {
        int n = 0;
        for (const Appel &a : appels)
            n += a.operation == operation;
        return n;
    }
    /// The value a successful `inscrire` hands back; `connecterAvecGoogle`'s likewise.
    std::optional<QString> adresseInscription;
    bool googleConnecte = true;
    ApercuSuppression apercu;

    std::optional<AjoutEspace> ajoutEspace() const override { return ajout; }
    std::optional<QString> emailAConfirmer() const override { return aConfirmer; }
    std::optional<QUrl> attenteGoogle() const override { return google; }
    std::optional<ResultatLien> dernierLien() const override { return lien; }
    void effacerDernierLien() override { lien.reset(); }
    std::optional<QString> messageSession() const override { return session; }
    std::optional<QString> emailCourant() const override { return courant; }
    std::optional<MonCompte> infos() const override { return compte; }

    void connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("connecter"), {email, motDePasse}}, rappel, Rien{});
    }
    void inscrire(const QString &email, const QString &motDePasse, const QString &nom, const QString &entreprise,
                  Rappel<std::optional<QString>> rappel) override
    {
        attendre({QStringLiteral("inscrire"), {email, motDePasse, nom, entreprise}}, rappel, adresseInscription);
    }
    void connecterAvecGoogle(Rappel<bool> rappel) override
    {
        attendre({QStringLiteral("google"), {}}, rappel, googleConnecte);
    }
    void rouvrirPageGoogle() override { ++reouvertures; }
    void annulerConnexionGoogle() override
    {
        ++annulationsGoogle;
        google.reset();
        emit change();
    }
    void renvoyerConfirmation(const QString &email, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("renvoyer"), {email}}, rappel, Rien{});
    }
    void demanderReinitialisation(const QString &email, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("reinitialiser"), {email}}, rappel, Rien{});
    }
    void deconnecter(std::function<void()> fini) override
    {
        appels << Appel{QStringLiteral("deconnecter"), {}};
        fini();
    }
    void annulerAjoutEspace() override
    {
        ++retoursEspace;
        ajout.reset();
        emit change();
    }
    QList<AutreEspace> autresEspaces() const override { return autres; }
    void ouvrirEspace(const QString &id) override { espacesOuverts << id; }
    void verifierCodeMFA(const QString &code, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("code"), {code}}, rappel, Rien{});
    }
    void choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("motDePasse"), {motDePasse}}, rappel, Rien{});
    }
    void completerInscription(const QString &entreprise, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("entreprise"), {entreprise}}, rappel, Rien{});
    }
    void passerMotDePasse() override { ++passesMotDePasse; }
    void passerEntreprise() override { ++passesEntreprise; }
    void rafraichirMonCompte(std::function<void()> fini) override
    {
        appels << Appel{QStringLiteral("rafraichir"), {}};
        enAttente << [fini](std::optional<ErreurCloud>) { fini(); };
    }
    void apercuSuppression(Rappel<ApercuSuppression> rappel) override
    {
        attendre({QStringLiteral("apercu"), {}}, rappel, apercu);
    }
    void supprimerCompte(const QString &confirmation, Rappel<Rien> rappel) override
    {
        attendre({QStringLiteral("supprimer"), {confirmation}}, rappel, Rien{});
    }

private:
    template<typename T>
    void attendre(Appel appel, Rappel<T> rappel, T valeur)
    {
        appels << appel;
        // The value is read when the answer is given, so a test may change it in between.
        enAttente << [this, rappel, valeur, op = appel.operation](std::optional<ErreurCloud> erreur) {
            if (erreur) {
                rappel(*erreur);
                return;
            }
            if constexpr (std::is_same_v<T, ApercuSuppression>)
                rappel(apercu);
            else
                rappel(valeur);
        };
    }
};

} // namespace kvtest

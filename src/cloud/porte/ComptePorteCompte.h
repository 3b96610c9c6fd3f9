#pragma once

// The account as the gate screens see it: a thin adapter over the shared
// `Compte`, forwarding its change notifications.

#include "cloud/compte/Compte.h"
#include "cloud/porte/ComptePorte.h"

class Espaces;

class ComptePorteCompte final : public ComptePorte
{
    Q_OBJECT

public:
    /// `espaces` is the workspace registry, when this run keeps one.
    explicit ComptePorteCompte(Compte &compte, Espaces *espaces = nullptr, QObject *parent = nullptr);

    std::optional<AjoutEspace> ajoutEspace() const override;
    std::optional<QString> emailAConfirmer() const override { return m_compte.emailAConfirmer(); }
    std::optional<QUrl> attenteGoogle() const override { return m_compte.attenteGoogle(); }
    std::optional<ResultatLien> dernierLien() const override;
    void effacerDernierLien() override { m_compte.definirDernierLien(std::nullopt); }
    std::optional<QString> messageSession() const override { return m_compte.messageSession(); }
    std::optional<QString> emailCourant() const override { return m_compte.emailCourant(); }
    std::optional<MonCompte> infos() const override { return m_compte.infos(); }

    void connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel) override;
    void inscrire(const QString &email, const QString &motDePasse, const QString &nom, const QString &entreprise,
                  Rappel<std::optional<QString>> rappel) override;
    void connecterAvecGoogle(Rappel<bool> rappel) override;
    void rouvrirPageGoogle() override { m_compte.rouvrirPageGoogle(); }
    void annulerConnexionGoogle() override { m_compte.annulerConnexionGoogle(); }
    void renvoyerConfirmation(const QString &email, Rappel<Rien> rappel) override;
    void demanderReinitialisation(const QString &email, Rappel<Rien> rappel) override;
    void deconnecter(std::function<void()> fini) override;
    void annulerAjoutEspace() override { m_compte.annulerAjoutEspace(); }
    QList<AutreEspace> autresEspaces() const override;
    void ouvrirEspace(const QString &id) override { m_compte.changerEspace(id); }
    void verifierCodeMFA(const QString &code, Rappel<Rien> rappel) override;
    void choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel) override;
    void completerInscription(const QString &entreprise, Rappel<Rien> rappel) override;
    void passerMotDePasse() override { m_compte.definirBesoinMotDePasse(false); }
    void passerEntreprise() override { m_compte.definirBesoinEntreprise(false); }
    void rafraichirMonCompte(std::function<void()> fini) override;
    void apercuSuppression(Rappel<ApercuSuppression> rappel) override;
    void supprimerCompte(const QString &confirmation, Rappel<Rien> rappel) override;

private:
    Compte &m_compte;
    Espaces *m_espaces;
};

#include "cloud/porte/ComptePorteCompte.h"

#include "store/workspaces/Espaces.h"

ComptePorteCompte::ComptePorteCompte(Compte &compte, Espaces *espaces, QObject *parent)
    : ComptePorte(parent), m_compte(compte), m_espaces(espaces)
{
    connect(&compte, &Compte::change, this, &ComptePorte::change);
    if (espaces)
        connect(espaces, &Espaces::registreChange, this, &ComptePorte::change);
}

QList<ComptePorte::AutreEspace> ComptePorteCompte::autresEspaces() const
{
    QList<AutreEspace> liste;
    if (!m_espaces)
        return liste;
    const RegistreEspaces &registre = m_espaces->registre();
    for (const EspaceConnu &e : registre.espaces)
        if (e.id != registre.actif && m_compte.aSessionEnregistree(e.id))
            liste << AutreEspace{e.id, e.nomAffiche(), e.libelle()};
    return liste;
}

std::optional<ComptePorte::AjoutEspace> ComptePorteCompte::ajoutEspace() const
{
    const auto &a = m_compte.ajoutEspace();
    if (!a)
        return std::nullopt;
    return AjoutEspace{a->retour, a->libelleRetour, a->emailRetour, a->creation};
}

std::optional<ComptePorte::ResultatLien> ComptePorteCompte::dernierLien() const
{
    const auto &r = m_compte.dernierLien();
    if (!r)
        return std::nullopt;
    ResultatLien l;
    switch (r->genre) {
    case Compte::ResultatLien::Genre::Message: l.genre = ResultatLien::Genre::Message; break;
    case Compte::ResultatLien::Genre::Connecte: l.genre = ResultatLien::Genre::Connecte; break;
    case Compte::ResultatLien::Genre::ChoisirMotDePasse: l.genre = ResultatLien::Genre::ChoisirMotDePasse; break;
    case Compte::ResultatLien::Genre::Ignore: l.genre = ResultatLien::Genre::Ignore; break;
    }
    l.texte = r->message;
    return l;
}

void ComptePorteCompte::connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel)
{
    m_compte.connecter(email, motDePasse, std::move(rappel));
}

void ComptePorteCompte::inscrire(const QString &email, const QString &motDePasse, const QString &nom,
                                 const QString &entreprise, Rappel<std::optional<QString>> rappel)
{
    m_compte.inscrire(email, motDePasse, nom, entreprise, std::move(rappel));
}

void ComptePorteCompte::connecterAvecGoogle(Rappel<bool> rappel)
{
    m_compte.connecterAvecGoogle(std::move(rappel));
}

void ComptePorteCompte::renvoyerConfirmation(const QString &email, Rappel<Rien> rappel)
{
    m_compte.renvoyerConfirmation(email, std::move(rappel));
}

void ComptePorteCompte::demanderReinitialisation(const QString &email, Rappel<Rien> rappel)
{
    m_compte.demanderReinitialisation(email, std::move(rappel));
}

void ComptePorteCompte::deconnecter(std::function<void()> fini)
{
    m_compte.deconnecter(std::move(fini));
}

void ComptePorteCompte::verifierCodeMFA(const QString &code, Rappel<Rien> rappel)
{
    m_compte.verifierCodeMFA(code, std::move(rappel));
}

void ComptePorteCompte::choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel)
{
    m_compte.choisirMotDePasse(motDePasse, std::move(rappel));
}

void ComptePorteCompte::completerInscription(const QString &entreprise, Rappel<Rien> rappel)
{
    m_compte.completerInscription(entreprise, std::nullopt, std::move(rappel));
}

void ComptePorteCompte::rafraichirMonCompte(std::function<void()> fini)
{
    m_compte.rafraichirMonCompte([fini = std::move(fini)](std::optional<MonCompte>) {
        if (fini)
            fini();
    });
}

void ComptePorteCompte::apercuSuppression(Rappel<ApercuSuppression> rappel)
{
    m_compte.apercuSuppression(std::move(rappel));
}

void ComptePorteCompte::supprimerCompte(const QString &confirmation, Rappel<Rien> rappel)
{
    m_compte.supprimerCompte(confirmation, std::move(rappel));
}

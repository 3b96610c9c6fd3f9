#pragma once

// The synchroniser as the account sees it: the account starts it with the
// signed-in account's record, asks for passes, stops it, erases what it
// followed and hands it the first sign-in choice; the gate reads its phase.

#include "cloud/compte/VoisinsCompte.h"

class Synchro;

class SynchroDuCompte : public SynchroCompte
{
    Q_OBJECT

public:
    explicit SynchroDuCompte(Synchro &synchro, QObject *parent = nullptr);

    Phase phase() const override;
    QString texteErreur() const override;
    std::optional<QString> progression() const override;
    std::optional<ResumeDonneesLocales> donneesLocales() const override;
    void demarrerPourCompte(const MonCompte &compte) override;
    void programmer(double secondes, bool force) override;
    void arreter() override;
    void synchroniser(std::function<void()> fini) override;
    void effacerSuivi(bool viderDonnees) override;
    void envoyerDonneesLocales(std::function<void()> fini) override;
    void repartirDeZero(std::function<void()> fini) override;

private:
    Synchro &m_synchro;
};

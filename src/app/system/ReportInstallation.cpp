#include "app/system/ReportInstallation.h"

ReportInstallation::ReportInstallation(std::unique_ptr<Minuteur> minuteur)
    : m_minuteur(minuteur ? std::move(minuteur) : std::make_unique<MinuteurQt>())
{
}

void ReportInstallation::mettreAJour(EtatSession phase)
{
    m_appelEnCours = appelActif(phase);
    m_minuteur->annuler();
    if (m_appelEnCours || m_enAttente.isEmpty())
        return;
    m_minuteur->demarrer(delaiMs, [this] {
        if (!m_appelEnCours)
            executer();
    });
}

void ReportInstallation::executer()
{
    const QList<std::function<void()>> actions = std::exchange(m_enAttente, {});
    for (const auto &action : actions)
        action();
}

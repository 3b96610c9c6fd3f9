#include "cloud/DialogueLienImplicite.h"

#include <QCoreApplication>

namespace {
// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(DialogueLienImplicite)
};
} // namespace

DialogueLienImplicite::Decision DialogueLienImplicite::decider(const std::optional<QString> &idConnecte,
                                                               const QString &idDuLien)
{
    if (!idConnecte)
        return Decision::Confirmer;
    const QString connecte = idConnecte->trimmed();
    if (connecte.isEmpty())
        return Decision::Confirmer;
    const QString lien = idDuLien.trimmed();
    if (lien.isEmpty())
        return Decision::Avertir;
    return connecte.toLower() == lien.toLower() ? Decision::Silencieux : Decision::Avertir;
}

DialogueLienImplicite DialogueLienImplicite::construire(Decision decision, const std::optional<QString> &emailConnecte,
                                                        const QString &emailDuLien)
{
    DialogueLienImplicite d;
    d.decision = decision;
    d.titre = Textes::tr("Se connecter en tant que ") + emailDuLien + QStringLiteral(" ?");
    if (decision == Decision::Avertir)
        d.message = Textes::tr("Vous êtes connecté en tant que ") + emailConnecte.value_or(QString())
                    + Textes::tr(". Ce lien vous connecterait à ") + emailDuLien + QStringLiteral(".\n\n")
                    + Textes::tr("Ce lien vient de votre navigateur. Si vous ne l'avez pas ouvert vous-même, annulez.");
    else
        d.message = Textes::tr("Ce lien vient de votre navigateur. Continuez seulement si vous venez de l'ouvrir vous-même.");
    d.boutonConfirmer = Textes::tr("Se connecter");
    d.boutonAnnuler = Textes::tr("Annuler");
    return d;
}

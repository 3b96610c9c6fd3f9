#include "store/workspaces/EspaceConnu.h"

#include "store/workspaces/JournalEspaces.h"

#include <QCoreApplication>
#include <cmath>

namespace {

const QDateTime &reference2001()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

} // namespace

double secondesDepuis2001(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - reference2001().toMSecsSinceEpoch()) / 1000.0;
}

std::optional<QDateTime> dateDepuisSecondes2001(double secondes)
{
    // Beyond this a date has no millisecond count (and no sense for a registry).
    if (!std::isfinite(secondes) || std::fabs(secondes) > 1e14)
        return std::nullopt;
    const qint64 ms = reference2001().toMSecsSinceEpoch() + std::llround(secondes * 1000.0);
    QDateTime date = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString libellerRoleParDefaut(const std::optional<QString> &role)
{
    if (role == QLatin1String("proprietaire"))
        return QCoreApplication::translate("EspaceConnu", "Propriétaire");
    if (role == QLatin1String("manager"))
        return QCoreApplication::translate("EspaceConnu", "Manager");
    if (role == QLatin1String("commercial"))
        return QCoreApplication::translate("EspaceConnu", "Commercial");
    return QCoreApplication::translate("EspaceConnu", "Membre");
}

QString EspaceConnu::nomAffiche() const
{
    const QString nom = nomEspace.trimmed();
    return nom.isEmpty() ? QCoreApplication::translate("EspaceConnu", "Mon espace") : nom;
}

QString EspaceConnu::libelle(const LibelleurRole &libellerRole) const
{
    const QString adresse = rognerEspacesEtTabs(email);
    if (!equipe || !roleOrg || roleOrg->isEmpty())
        return adresse;
    const QString role = libellerRole ? libellerRole(roleOrg) : libellerRoleParDefaut(roleOrg);
    return adresse.isEmpty() ? role : role + QStringLiteral(" · ") + adresse;
}

bool EspaceConnu::dossierAccepte(const QString &dossier)
{
    const QString d = rognerEspacesEtTabs(dossier);
    if (d.isEmpty() || d == QLatin1String("."))
        return true;
    static const QLatin1String prefixe("Espaces/");
    if (!d.startsWith(prefixe))
        return false;
    const QString nom = d.mid(prefixe.size());
    return !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String("..")
        && !nom.contains(QLatin1Char('/')) && !nom.contains(QChar(0));
}

std::optional<EspaceConnu> EspaceConnu::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    EspaceConnu e;
    e.id = l.decoderTexteSouple("id");
    e.email = l.decoderTexteSouple("email");
    e.nomCompte = l.decoderTexteSouple("nomCompte");
    e.nomEspace = l.decoderTexteSouple("nomEspace");
    e.roleOrg = l.decoderTexteOptionnel("roleOrg");
    e.equipe = l.decoderBooleenSouple("equipe", false);
    e.dossier = l.decoderTexteSouple("dossier");
    if (!dossierAccepte(e.dossier)) {
        qCWarning(lcEspaces) << "Dossier d'espace refusé, remplacé par le dossier par défaut :" << e.dossier;
        e.dossier.clear();
    }
    if (const NoeudJSON *date = l.trouver("ouvertLe"); date && date->IsNumber())
        e.ouvertLe = dateDepuisSecondes2001(date->GetDouble());
    e.deconnecte = l.decoderBooleenSouple("deconnecte", false);
    return e;
}

void EspaceConnu::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("email", email);
    e.champ("nomCompte", nomCompte);
    e.champ("nomEspace", nomEspace);
    e.champ("roleOrg", roleOrg);
    e.champ("equipe", equipe);
    e.champ("dossier", dossier);
    if (ouvertLe)
        e.champ("ouvertLe", secondesDepuis2001(*ouvertLe));
    e.champ("deconnecte", deconnecte);
    e.finObjet();
}

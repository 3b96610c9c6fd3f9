#include "cloud/compte/IdentiteCompte.h"

#include "cloud/compte/Compte.h"
#include "store/Store.h"

namespace IdentiteCompte {

namespace {
/// Spaces and tabs only: a line break inside a name is kept as typed.
QString rogner(const QString &t)
{
    qsizetype debut = 0;
    qsizetype fin = t.size();
    const auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (debut < fin && blanc(t[debut]))
        ++debut;
    while (fin > debut && blanc(t[fin - 1]))
        --fin;
    return t.mid(debut, fin - debut);
}

QString texteSous(const std::optional<JSONValeur> &objet, const char *cle)
{
    if (!objet)
        return {};
    const auto v = objet->valeur(QString::fromLatin1(cle));
    return v && v->texteBrut() ? rogner(*v->texteBrut()) : QString();
}
} // namespace

QPair<QString, QString> separerNom(const QString &nomComplet)
{
    qsizetype debut = 0;
    while (debut < nomComplet.size() && nomComplet[debut] == QLatin1Char(' '))
        ++debut;
    const qsizetype espace = nomComplet.indexOf(QLatin1Char(' '), debut);
    if (espace < 0)
        return {nomComplet.mid(debut), QString()};
    return {nomComplet.mid(debut, espace - debut), nomComplet.mid(espace + 1)};
}

std::optional<QPair<QString, QString>> nomsIdentite(const std::optional<JSONValeur> &metadonnees)
{
    const std::optional<JSONValeur> objet =
        metadonnees && metadonnees->entrees() ? metadonnees : std::nullopt;
    const QString prenom = texteSous(objet, "given_name");
    if (!prenom.isEmpty())
        return QPair<QString, QString>(prenom, texteSous(objet, "family_name"));
    QString complet = texteSous(objet, "full_name");
    if (complet.isEmpty())
        complet = texteSous(objet, "name");
    if (complet.isEmpty())
        return std::nullopt;
    return separerNom(complet);
}

void completerCommercial(const Compte &compte, Store &store)
{
    if (compte.modeLocal() || !compte.infos() || compte.infos()->compte.id.isEmpty())
        return;
    const InfosCompte &infos = compte.infos()->compte;
    const Commercial actuel = store.etat().reglages.commercial;
    QString prenom = actuel.prenom;
    QString nom = actuel.nom;
    if (prenom.isEmpty() && nom.isEmpty()) {
        const QString nomCompte = rogner(infos.nom.value_or(QString()));
        if (!nomCompte.isEmpty()) {
            std::tie(prenom, nom) = std::pair(separerNom(nomCompte).first, separerNom(nomCompte).second);
        } else if (compte.client() && compte.client()->session()) {
            if (const auto noms = nomsIdentite(compte.client()->session()->utilisateur.metadonnees)) {
                prenom = noms->first;
                nom = noms->second;
            }
        }
    }
    const QString email = actuel.email.isEmpty() ? infos.email : actuel.email;
    if (prenom == actuel.prenom && nom == actuel.nom && email == actuel.email)
        return;
    store.modifier([&](Etat &etat) {
        etat.reglages.commercial.prenom = prenom;
        etat.reglages.commercial.nom = nom;
        etat.reglages.commercial.email = email;
    });
}

bool profilEntrepriseVide(const Store &store)
{
    const Entreprise e = store.entrepriseCourante();
    return rogner(e.nom).isEmpty() && rogner(e.description).isEmpty() && rogner(e.offre.nom).isEmpty();
}

} // namespace IdentiteCompte

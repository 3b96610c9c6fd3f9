#include "ui/composants/LigneObjectionModele.h"

#include "ui/Couleurs.h"
#include "ui/composants/LiensComposants.h"

#include <QCoreApplication>

#include <cmath>

QString LigneObjectionModele::citer(const QString &libelle)
{
    //: The quotation marks around an objection as the prospect said it.
    return QCoreApplication::translate("LigneObjection", "« %1 »").arg(libelle);
}

TraitementObjection LigneObjectionModele::traitementDe(const QString &valeur)
{
    // Compared exactly: "Oui" is no verdict.
    if (valeur == QLatin1String("oui"))
        return {QCoreApplication::translate("LigneObjection", "Bien traitée"), couleurRvb(couleurs::vertTexte), true};
    if (valeur == QLatin1String("partiel"))
        return {QCoreApplication::translate("LigneObjection", "En partie"), couleurRvb(couleurs::ambreTexte), true};
    if (valeur == QLatin1String("non"))
        return {QCoreApplication::translate("LigneObjection", "Pas traitée"), couleurRvb(couleurs::rougeTexte), true};
    return {QCoreApplication::translate("LigneObjection", "Repérée en direct"), couleurRvb(couleurs::indice), false};
}

double LigneObjectionModele::valeurBarreDe(double taux)
{
    return std::clamp(taux * 100, 0.0, 100.0);
}

QColor LigneObjectionModele::couleurReussiteDe(double taux)
{
    if (taux >= 0.65)
        return couleurRvb(couleurs::vert);
    if (taux >= 0.40)
        return couleurRvb(couleurs::ambre);
    return couleurRvb(couleurs::rouge);
}

qint64 LigneObjectionModele::pourcentageArrondi(double taux)
{
    // std::round takes halves away from zero. The product is rounded to 9
    // decimals first, so that 0.125 reads 13 and not 12 from 12.4999….
    const double cent = std::round(taux * 100 * 1e9) / 1e9;
    return qint64(std::round(cent));
}

QString LigneObjectionModele::famille() const
{
    const QString cle = m_categorie.trimmed();
    if (cle.isEmpty() || m_categorie == QLatin1String("autre"))
        return {};
    const auto &f = LiensComposants::partages().libelleFamille;
    if (!f)
        return {};
    return f(m_categorie).value_or(QString());
}

bool LigneObjectionModele::avecPuces() const
{
    return !famille().isEmpty() || avecTraitement() || m_travailler;
}

QString LigneObjectionModele::libelleTraitement() const
{
    return avecTraitement() ? traitementDe(m_traitement.toString()).libelle : QString();
}

QColor LigneObjectionModele::couleurTraitement() const
{
    return traitementDe(m_traitement.toString()).couleur;
}

bool LigneObjectionModele::pointTraitement() const
{
    return avecTraitement() && traitementDe(m_traitement.toString()).point;
}

bool LigneObjectionModele::avecReussite() const
{
    return m_densite == DensiteObjet::Detaillee && m_reussite.isValid() && !m_reussite.isNull()
        && std::isfinite(m_reussite.toDouble());
}

double LigneObjectionModele::valeurBarre() const
{
    return avecReussite() ? valeurBarreDe(m_reussite.toDouble()) : 0;
}

QColor LigneObjectionModele::couleurReussite() const
{
    return couleurReussiteDe(avecReussite() ? m_reussite.toDouble() : 0);
}

QString LigneObjectionModele::texteReussite() const
{
    if (!avecReussite())
        return {};
    return QCoreApplication::translate("LigneObjection", "%1 % de réussite")
        .arg(pourcentageArrondi(m_reussite.toDouble()));
}

void LigneObjectionModele::ouvrirDansEcosysteme() const
{
    if (const auto &f = LiensComposants::partages().ouvrirObjection)
        f(m_libelle, m_categorie);
}

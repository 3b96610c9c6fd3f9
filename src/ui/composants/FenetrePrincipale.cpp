#include "ui/composants/FenetrePrincipale.h"

#include <QtQml/qqmlengine.h>

#include <algorithm>
#include <cmath>

FenetrePrincipale *FenetrePrincipale::partage()
{
    static FenetrePrincipale *instance = new FenetrePrincipale;
    return instance;
}

FenetrePrincipale *FenetrePrincipale::create(QQmlEngine *, QJSEngine *)
{
    FenetrePrincipale *f = partage();
    QQmlEngine::setObjectOwnership(f, QQmlEngine::CppOwnership);
    return f;
}

void FenetrePrincipale::signalerTaille(qreal largeur, qreal hauteur)
{
    if (!(largeur > 0) || !(hauteur > 0))
        return;
    const QSizeF arrondie(std::floor(largeur / 20) * 20, std::floor(hauteur / 20) * 20);
    if (arrondie == m_taille)
        return;
    m_taille = arrondie;
    Q_EMIT tailleChange();
}

QSizeF FenetrePrincipale::utilisable(QSizeF fenetre)
{
    return {std::max(fenetre.width() - 48, 480.0), std::max(fenetre.height() - 48, 420.0)};
}

QSizeF FenetrePrincipale::tailleFeuille(qreal largeur, qreal hauteur, std::optional<qreal> apercu, QSizeF fenetre)
{
    if (apercu)
        return {largeur, *apercu};
    const QSizeF u = utilisable(fenetre);
    return {std::min(largeur, u.width()), std::min(hauteur, u.height())};
}

qreal FenetrePrincipale::hauteurMaxFeuille(QSizeF fenetre)
{
    return std::min(utilisable(fenetre).height(), 10000.0);
}

qreal FenetrePrincipale::largeurFeuille(qreal largeur, QSizeF fenetre)
{
    return std::min(largeur, utilisable(fenetre).width());
}

QSizeF FenetrePrincipale::feuille(qreal largeur, qreal hauteur, qreal apercu) const
{
    return tailleFeuille(largeur, hauteur, apercu >= 0 ? std::optional<qreal>(apercu) : std::nullopt, m_taille);
}

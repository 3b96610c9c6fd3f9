#include "ui/Formats.h"

#include "ui/ControleurChoixListe.h"
#include "texts/FormatDate.h"
#include "texts/Formateurs.h"
#include "texts/LangueInterface.h"
#include "texts/Typographie.h"

#include <QQmlEngine>

Formats *Formats::partage()
{
    static Formats *instance = new Formats;
    return instance;
}

Formats *Formats::create(QQmlEngine *, QJSEngine *)
{
    Formats *f = partage();
    QQmlEngine::setObjectOwnership(f, QQmlEngine::CppOwnership);
    return f;
}

bool Formats::anglais() const
{
    return LangueInterface::actuelle().anglais();
}

QString Formats::formaterMontant(const QVariant &montant) const
{
    bool ok = false;
    const double v = montant.toDouble(&ok);
    if (!montant.isValid() || montant.isNull() || !ok)
        return ::formaterMontant(std::nullopt);
    return ::formaterMontant(v);
}

QString Formats::formaterNombre(double valeur) const { return ::formaterNombre(valeur); }
QString Formats::formaterPourcentage(double valeur) const { return ::formaterPourcentage(valeur); }
QString Formats::formaterDureeLisible(double s) const { return ::formaterDureeLisible(s); }
QString Formats::formaterChrono(double s) const { return ::formaterChrono(s); }
QString Formats::deuxChiffres(qint64 n) const { return ::deuxChiffres(n); }

QString Formats::formaterDateRelative(const QString &texte) const
{
    return ::formaterDateRelative(texte.isNull() ? std::nullopt : std::optional<QString>(texte));
}

QString Formats::formaterDate(const QDateTime &date, int style, bool heure) const
{
    return ::formaterDate(date, StyleDate(style), heure);
}

QString Formats::calculerInitiales(const QString &nom) const { return ::calculerInitiales(nom); }

QString Formats::ajouterEspacesInsecables(const QString &texte) const
{
    return ::ajouterEspacesInsecables(texte);
}

QString Formats::nomLangue(const QString &code) const { return ControleurLangue::nomDe(code); }

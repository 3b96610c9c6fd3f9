#include "texts/TextesUi.h"

#include "texts/LangueInterface.h"

#include <QHash>

namespace {
const QHash<QString, QString> &tableAnglaise()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("hier"), QStringLiteral("yesterday")},
        {QStringLiteral("demain"), QStringLiteral("tomorrow")},
        {QStringLiteral("aujourd'hui"), QStringLiteral("today")},
        {QStringLiteral("à l'instant"), QStringLiteral("just now")},
        {QStringLiteral("dans %lld min"), QStringLiteral("in %lld min")},
        {QStringLiteral("il y a %lld min"), QStringLiteral("%lld min ago")},
        {QStringLiteral("dans %lld h"), QStringLiteral("in %lld h")},
        {QStringLiteral("il y a %lld h"), QStringLiteral("%lld h ago")},
        {QStringLiteral("dans %lld j"), QStringLiteral("in %lld d")},
        {QStringLiteral("il y a %lld j"), QStringLiteral("%lld d ago")},
        {QStringLiteral("dans %lld sem."), QStringLiteral("in %lld wk")},
        {QStringLiteral("il y a %lld sem."), QStringLiteral("%lld wk ago")},
        {QStringLiteral("dans %lld mois"), QStringLiteral("in %lld mo")},
        {QStringLiteral("il y a %lld mois"), QStringLiteral("%lld mo ago")},
        {QStringLiteral("dans %lld ans"), QStringLiteral("in %lld yr")},
        {QStringLiteral("il y a %lld ans"), QStringLiteral("%lld yr ago")},
        {QStringLiteral("Score en attente"), QStringLiteral("Score pending")},
        {QStringLiteral("Score %lld sur 100"), QStringLiteral("Score %lld out of 100")},
        {QStringLiteral("Retour"), QStringLiteral("Back")},
        {QStringLiteral("Revenir à l'écran précédent"), QStringLiteral("Go back to the previous screen")},
        {QStringLiteral("Automatique"), QStringLiteral("Automatic")},
        {QStringLiteral("La langue de macOS"), QStringLiteral("The system language")},
        {QStringLiteral("La langue de Korvalis"), QStringLiteral("The language of Korvalis")},
        {QStringLiteral("Automatique : la langue de macOS"),
         QStringLiteral("Automatic: the system language")},
        {QStringLiteral("Construire avec Zivel"), QStringLiteral("Build with Zivel")},
        {QStringLiteral("Zivel construit…"), QStringLiteral("Zivel is building…")},
        {QStringLiteral("Prêt"), QStringLiteral("Ready")},
        {QStringLiteral("Zivel part de votre site, de votre offre, de vos profils et de vos "
                        "objections, puis remplit vos appels. Chaque partie s'annule."),
         QStringLiteral("Zivel starts from your website, your offer, your profiles and your "
                        "objections, then fills in your calls. Each part can be undone.")},
    };
    return table;
}
} // namespace

QString texteUi(const QString &cleFrancaise)
{
    if (!LangueInterface::actuelle().anglais())
        return cleFrancaise;
    return tableAnglaise().value(cleFrancaise, cleFrancaise);
}

QString texteUi(const QString &cleFrancaise, qint64 nombre, const QString &texte)
{
    QString r = texteUi(cleFrancaise);
    r.replace(QStringLiteral("%lld"), QString::number(nombre));
    r.replace(QStringLiteral("%@"), texte);
    return r;
}

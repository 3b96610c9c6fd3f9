#include "ui/composants/Composants.h"

#include <QCoreApplication>
#include <QtQml/qqmlengine.h>

Composants *Composants::create(QQmlEngine *, QJSEngine *)
{
    static Composants *instance = new Composants;
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

bool Composants::memeValeur(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    // A text never equals a number, whatever it reads.
    const bool texteA = a.metaType().id() == QMetaType::QString;
    const bool texteB = b.metaType().id() == QMetaType::QString;
    if (texteA != texteB)
        return false;
    // Numbers from JavaScript arrive as doubles, from C++ as integers.
    if (!texteA && a.metaType() != b.metaType() && a.canConvert<double>() && b.canConvert<double>())
        return a.toDouble() == b.toDouble();
    return a == b;
}

QString Composants::titreMenu(const QVariantList &options, const QVariant &selection)
{
    for (const QVariant &o : options) {
        const QVariantMap m = o.toMap();
        if (memeValeur(m.value(QStringLiteral("valeur")), selection))
            return m.value(QStringLiteral("titre")).toString();
    }
    return QCoreApplication::translate("MenuChoix", "Choisir");
}

int Composants::dispositionOnglets(qreal largeurLarge, qreal largeurSerree, qreal offerte)
{
    if (largeurLarge <= offerte)
        return Large;
    if (largeurSerree <= offerte)
        return Serree;
    return Defilante;
}

int Composants::compteOnglet(const QVariantMap &compteurs, const QVariant &valeur)
{
    const auto it = compteurs.constFind(valeur.toString());
    if (it == compteurs.constEnd())
        return 0;
    const int n = it->toInt();
    return n > 0 ? n : 0;
}

QString Composants::texteMesure(const QString &texte, const QString &placeholder)
{
    if (!texte.isEmpty())
        return texte + QStringLiteral("\n ");
    if (!placeholder.isEmpty())
        return placeholder;
    return QStringLiteral(" ");
}

qreal Composants::hauteurMaxZone(qreal hauteurMin, qreal hauteurMax)
{
    return std::max(hauteurMin, hauteurMax < 0 ? 480 : hauteurMax);
}

QString Composants::texteSousChamp(const QString &aide, const QString &erreur)
{
    return !erreur.isEmpty() ? erreur : aide;
}

QString Composants::lireEntree(const QStringList &elements, int i)
{
    return i >= 0 && i < elements.size() ? elements[i] : QString();
}

QStringList Composants::ecrireEntree(const QStringList &elements, int i, const QString &texte)
{
    QStringList r = elements;
    if (i >= 0 && i < r.size())
        r[i] = texte;
    return r;
}

QStringList Composants::retirerEntree(const QStringList &elements, int i)
{
    QStringList r = elements;
    if (i >= 0 && i < r.size())
        r.removeAt(i);
    return r;
}

QStringList Composants::ajouterEntree(const QStringList &elements)
{
    return elements + QStringList{QString()};
}

int Composants::etatEtape(int i, int actuelle)
{
    if (i == actuelle)
        return Actuelle;
    return i < actuelle ? Faite : AVenir;
}

#include "support/EtatDemo.h"

#include "engine/Moteur.h"

#include <QtGlobal>

namespace kvtest {

const QByteArray &etatDemoJSON()
{
    static const QByteArray texte = [] {
        Moteur &moteur = Moteur::partage();
        if (!moteur.estCharge())
            qFatal("moteur de règles non chargé : %s", qPrintable(moteur.erreurChargement().value_or(QString())));
        const QByteArray json = moteur.appelerTexte(QStringLiteral("etatDemo")).toUtf8();
        if (json.isEmpty())
            qFatal("le moteur de règles ne donne pas d'état de démonstration");
        return json;
    }();
    return texte;
}

const Etat &etatDemo()
{
    static const Etat etat = [] {
        std::optional<Etat> lu = Etat::lire(etatDemoJSON());
        if (!lu)
            qFatal("l'état de démonstration ne se lit pas comme un état");
        return std::move(*lu);
    }();
    return etat;
}

} // namespace kvtest

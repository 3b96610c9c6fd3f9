#include "store/LegendeAppel.h"

#include "engine/Catalogue.h"
#include "ground/DecodageSouple.h"
#include "store/Store.h"
#include "texts/FormatDate.h"
#include "texts/Formateurs.h"

#include <QStringList>

QString nomAppelParDefaut(const Appel &appel, const Store &store, const QList<TypeAppel> &types)
{
    const bool en = store.anglais();
    QStringList parties;
    const std::optional<Contact> c = appel.contactId ? store.contact(*appel.contactId) : std::nullopt;
    if (c)
        parties.append((en ? QStringLiteral("Call with ") : QStringLiteral("Appel avec ")) + c->nomAffiche(store.langue()));
    else
        parties.append(en ? QStringLiteral("Call") : QStringLiteral("Appel"));

    QString type = appel.type;
    for (const TypeAppel &t : types) {
        if (t.id == appel.type) {
            type = t.label;
            break;
        }
    }
    parties.append(type);
    parties.append(appel.duree > 0 ? formaterDureeLisible(appel.duree) : QString());
    const std::optional<QDateTime> date = dateDepuisTexte(appel.debut);
    parties.append(date ? formaterDate(*date, StyleDate::DateLongue, !estJourISO(appel.debut)) : QString());

    parties.removeAll(QString());
    return parties.join(QStringLiteral(" \u00B7 "));
}

QString nomAppelParDefaut(const Appel &appel, const Store &store)
{
    return nomAppelParDefaut(appel, store, Catalogue::partage().typesAppel());
}

int compterEchanges(const QList<Segment> &segments)
{
    int echanges = 0;
    std::optional<QString> precedent;
    for (const Segment &s : segments) {
        if (s.texte.trimmed().isEmpty())
            continue;
        if (!precedent || s.locuteur != *precedent)
            ++echanges;
        precedent = s.locuteur;
    }
    return echanges;
}

bool commentairePresent(const std::optional<JSONValeur> &valeur)
{
    if (!valeur || valeur->genre() != JSONValeur::Genre::Objet)
        return false;
    const std::optional<JSONValeur> commentaire = valeur->valeur(QStringLiteral("commentaire"));
    return commentaire && !commentaire->texte().trimmed().isEmpty();
}

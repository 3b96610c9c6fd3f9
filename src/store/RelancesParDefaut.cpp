#include "store/RelancesParDefaut.h"

#include "engine/RelancesMoteur.h"
#include "engine/TexteJSON.h"

namespace relancesParDefaut {

EvenementRelance evenement(Moteur &moteur)
{
    return [&moteur](const SequenceRelance &s, const JSONValeur &e) -> std::optional<SequenceRelance> {
        try {
            return RelancesMoteur(moteur).relanceEvenement(s, e);
        } catch (const ErreurMoteur &) {
        } catch (const ErreurEncodageJSON &) {
        }
        return std::nullopt;
    };
}

void signalerAppel(Moteur &moteur, const Appel &appel, QList<Contact> &contacts, const QString &horodatage)
{
    if (!appel.contactId || appel.contactId->isEmpty())
        return;
    RelancesMoteur relances(moteur);
    for (Contact &c : contacts) {
        if (c.id != *appel.contactId)
            continue;
        if (c.etape == QLatin1String("sommeil")) {
            if (const std::optional<JSONValeur> patch = relances.reveilApresAppel(c, appel.id, appel.debut))
                reglesContact::appliquerResultatRelance(c, *patch, horodatage);
        }
        if (c.relance && c.relance->estActive() && c.relance->appelId != appel.id) {
            const JSONValeur e = JSONValeur::objet({{QStringLiteral("type"), QStringLiteral("appel")},
                                                    {QStringLiteral("appelId"), appel.id},
                                                    {QStringLiteral("debut"), appel.debut}});
            if (std::optional<SequenceRelance> s = evenement(moteur)(*c.relance, e))
                c.relance = std::move(*s);
        }
    }
}

} // namespace relancesParDefaut

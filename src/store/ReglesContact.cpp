#include "store/ReglesContact.h"

#include "ground/DocumentJSON.h"
#include "ground/Graphemes.h"

namespace reglesContact {

namespace {

const QString gagne = QStringLiteral("gagne");
const QString perdu = QStringLiteral("perdu");
const QString sommeil = QStringLiteral("sommeil");

bool estIssue(const QString &etape)
{
    return etape == gagne || etape == perdu;
}

} // namespace

void changerEtape(Contact &c, const QString &precedente, const QString &horodatage)
{
    if (estIssue(c.etape)) {
        if (c.etape != precedente) {
            c.issueLe = horodatage;
            if (!estIssue(precedente))
                c.etapeAvantIssue = precedente;
        }
    } else {
        c.issueLe.reset();
        c.etapeAvantIssue.reset();
    }
    if (c.etape != perdu)
        c.raisonPerte.reset();
}

void appliquerIssue(Contact &c, IssueAffaire::Etat issue, const std::optional<QString> &raison,
                    const QString &horodatage)
{
    const QString precedente = c.etape;
    switch (issue) {
    case IssueAffaire::Etat::EnCours:
        if (!estIssue(c.etape))
            return;
        c.etape = c.etapeAvantIssue.value_or(QString());
        if (c.etape.isEmpty())
            c.etape = QStringLiteral("negociation");
        break;
    case IssueAffaire::Etat::Gagne:
        if (c.etape == gagne)
            return;
        c.etape = gagne;
        c.probabilite = 100;
        break;
    case IssueAffaire::Etat::Perdu:
        if (c.etape != perdu) {
            c.etape = perdu;
            c.probabilite = 0;
            changerEtape(c, precedente, horodatage);
        }
        if (raison) {
            const QString r = raison->trimmed();
            if (!r.isEmpty())
                c.raisonPerte = premiersGraphemes(r, 200);
        }
        return;
    }
    changerEtape(c, precedente, horodatage);
}

void appliquerEtapeSurRelance(Contact &c, const std::optional<Contact> &avant, const QString &horodatage,
                              const EvenementRelance &evenement)
{
    const QString precedente = avant ? avant->etape : QString();
    if (c.etape == sommeil) {
        if (precedente != sommeil && c.etapeAvantSommeil.value_or(QString()).isEmpty()) {
            c.etapeAvantSommeil = precedente;
            c.sommeilLe = horodatage;
        }
    } else {
        c.etapeAvantSommeil.reset();
        c.sommeilLe.reset();
    }
    if (c.relance && c.relance->statut == QLatin1String("active") && estIssue(c.etape) && c.etape != precedente
        && evenement) {
        const JSONValeur e = JSONValeur::objet({{QStringLiteral("type"), QStringLiteral("etape")},
                                                {QStringLiteral("etape"), c.etape}});
        if (std::optional<SequenceRelance> nouvelle = evenement(*c.relance, e))
            c.relance = std::move(*nouvelle);
    }
}

void appliquerResultatRelance(Contact &c, const JSONValeur &resultat, const QString &horodatage)
{
    if (resultat.genre() != JSONValeur::Genre::Objet)
        return;
    if (const std::optional<JSONValeur> r = resultat.valeur(QStringLiteral("relance")); r && !r->estNull()) {
        const std::optional<rapidjson::Document> doc = analyserJSON(r->donneesJSON());
        if (doc) {
            if (std::optional<SequenceRelance> s = SequenceRelance::depuisJSON(*doc))
                c.relance = std::move(*s);
        }
    }
    if (const std::optional<JSONValeur> e = resultat.valeur(QStringLiteral("etape"))) {
        const QString etape = e->texteBrut().value_or(QString());
        if (!etape.isEmpty()) {
            if (etape != c.etape)
                c.etapeDepuis = horodatage;
            c.etape = etape;
        }
    }
    for (const auto &[cle, champ] : {std::pair{QStringLiteral("etapeAvantSommeil"), &c.etapeAvantSommeil},
                                     std::pair{QStringLiteral("sommeilLe"), &c.sommeilLe}}) {
        if (const std::optional<JSONValeur> v = resultat.valeur(cle)) {
            const QString t = v->texteBrut().value_or(QString());
            if (t.isEmpty())
                champ->reset();
            else
                *champ = t;
        }
    }
}

} // namespace reglesContact

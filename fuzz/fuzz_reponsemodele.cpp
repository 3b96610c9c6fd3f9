// The reading of JSON out of a model's answer, whole or cut off, and the
// generic JSON value and rewrite on any text: no crash, no hang, and what
// reads writes a JSON text that reads again.

#include "Verification.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QString texte = QString::fromUtf8(octets);
    for (const std::optional<JSONValeur> &v :
         {JSONValeur::depuisReponseModele(texte), JSONValeur::depuisTexteTronque(texte)}) {
        if (!v)
            continue;
        KV_VERIFIER(v->genre() == JSONValeur::Genre::Objet || v->genre() == JSONValeur::Genre::Tableau);
        KV_VERIFIER(JSONValeur::depuisDonnees(v->donneesJSON()).has_value());
    }
    if (const std::optional<JSONValeur> v = JSONValeur::depuisDonnees(octets)) {
        const std::optional<JSONValeur> relu = JSONValeur::depuisDonnees(v->donneesJSON());
        KV_VERIFIER(relu.has_value());
        KV_VERIFIER(relu->donneesJSON() == v->donneesJSON());
    }
    for (const bool indente : {false, true}) {
        if (const std::optional<QByteArray> r = reformaterJSON(octets, indente))
            KV_VERIFIER(reformaterJSON(*r, indente) == r);
    }
    return 0;
}

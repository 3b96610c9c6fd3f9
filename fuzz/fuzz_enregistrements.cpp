// The tolerant readers of single records on any JSON text (the first byte
// picks the record kind): a record read writes back into JSON that reads
// again as the same record.

#include "Verification.h"
#include "model/Analyse.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"
#include "model/Entreprise.h"
#include "model/Interaction.h"
#include "model/OffreVente.h"
#include "model/ProfilClient.h"
#include "model/ResultatsAide.h"
#include "model/SequenceRelance.h"

#include <QByteArray>

namespace {

template<typename T>
void allerRetour(QByteArrayView texte)
{
    const std::optional<T> r = lireJSON<T>(texte);
    if (!r)
        return;
    const std::optional<std::string> ecrit = ecrireJSON(*r);
    KV_VERIFIER(ecrit.has_value());
    const std::optional<T> relu = lireJSON<T>(QByteArrayView(ecrit->data(), qsizetype(ecrit->size())));
    KV_VERIFIER(relu.has_value());
    KV_VERIFIER(*relu == *r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    if (taille == 0)
        return 0;
    const QByteArrayView texte(reinterpret_cast<const char *>(donnees) + 1, qsizetype(taille - 1));
    switch (donnees[0] % 10) {
    case 0: allerRetour<Contact>(texte); break;
    case 1: allerRetour<Appel>(texte); break;
    case 2: allerRetour<Analyse>(texte); break;
    case 3: allerRetour<Entreprise>(texte); break;
    case 4: allerRetour<Interaction>(texte); break;
    case 5: allerRetour<OffreVente>(texte); break;
    case 6: allerRetour<ProfilClient>(texte); break;
    case 7: allerRetour<SequenceRelance>(texte); break;
    case 8: allerRetour<ResultatQuestions>(texte); break;
    default: allerRetour<ResultatRecap>(texte); break;
    }
    return 0;
}

// The state reader on any bytes: it never crashes or hangs, and a state it
// reads always writes back into a file that reads again as the same state,
// so nothing read can make every later save fail or change at the next start.

#include "Verification.h"
#include "model/Etat.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const std::optional<Etat> etat = Etat::lire(octets);
    if (!etat)
        return 0;
    const std::optional<QByteArray> ecrit = etat->ecrire();
    KV_VERIFIER(ecrit.has_value());
    const std::optional<Etat> relu = Etat::lire(*ecrit);
    KV_VERIFIER(relu.has_value());
    KV_VERIFIER(*relu == *etat);
    return 0;
}

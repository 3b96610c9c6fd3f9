// The import of a backup document on any bytes: it refuses with a message or
// replaces the state, and a state it took exports a backup that imports again
// as the same state.

#include "Verification.h"
#include "store/Store.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// One store in memory for the whole run: its writer thread starts once.
Store &store()
{
    static int argc = 1;
    static char nom[] = "fuzz_sauvegarde";
    static char *argv[] = {nom, nullptr};
    static QCoreApplication application(argc, argv);
    static Store s;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    Store &s = store();
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    try {
        s.importerSauvegarde(octets);
    } catch (const ErreurStore &erreur) {
        KV_VERIFIER(!erreur.message().isEmpty());
        return 0;
    }
    const Etat importe = s.etat();
    const std::optional<QByteArray> document = s.exporterSauvegarde();
    KV_VERIFIER(document.has_value());
    try {
        s.importerSauvegarde(*document);
    } catch (const ErreurStore &) {
        KV_VERIFIER(!"une sauvegarde exportée se réimporte");
    }
    KV_VERIFIER(s.etat() == importe);
    return 0;
}

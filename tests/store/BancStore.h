#pragma once

// A store in memory for the tests of its mutators: a manual save delay that
// counts the saves planned, and a clock that moves one second at each read,
// so two stamps of one test never collide.

#include "MinuteurManuel.h"
#include "engine/Moteur.h"
#include "ground/DocumentJSON.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"

#include <QDateTime>

#include <memory>

namespace bancStore {

/// A record read from JSON text; the test fails loudly when it does not read.
template<typename T>
T lire(const char *json)
{
    std::optional<T> r = lireJSON<T>(QByteArray(json));
    if (!r)
        qFatal("fixture illisible : %s", json);
    return std::move(*r);
}

inline const QDateTime debut = QDateTime(QDate(2026, 5, 10), QTime(12, 0, 0), Qt::UTC);

/// The stamp of the n-th read of the clock (from 0).
inline QString tampon(int n)
{
    return debut.addSecs(n).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

struct Banc
{
    kvtest::DossierTemporaire dossier;
    QString chemin = dossier.fichier(QStringLiteral("etat.json"));
    MinuteurManuel *minuteur = new MinuteurManuel;
    // The delay is planned and counted; the tests never fire it, so only the
    // immediate writes reach the file.
    Store store{chemin, std::unique_ptr<Minuteur>(minuteur)};
    int lectures = 0;
    /// A rules engine whose script did not load, made on first use: every call fails.
    std::unique_ptr<Moteur> moteur;

    Banc()
    {
        VoisinsStore v;
        v.horloge = [this] { return debut.addSecs(lectures++); };
        v.moteur = [this]() -> Moteur & {
            if (!moteur)
                moteur = std::make_unique<Moteur>(SourceScript::texte(QStringLiteral("var = ;")), QStringLiteral("fr"));
            return *moteur;
        };
        store.definirVoisins(v);
    }
    void voisins(const std::function<void(VoisinsStore &)> &changer)
    {
        VoisinsStore v = store.voisins();
        changer(v);
        store.definirVoisins(v);
    }
    void etat(const std::function<void(Etat &)> &changer)
    {
        store.modifier(changer);
        reinitialiser();
    }
    /// Forgets what was planned so far.
    void reinitialiser()
    {
        minuteur->annuler();
        minuteur->demarrages = 0;
    }
    int sauvegardesPlanifiees() const { return minuteur->demarrages; }
    /// The stamp the next read of the clock gives.
    QString prochainTampon() const { return tampon(lectures); }
};

} // namespace bancStore

#pragma once

#include "engine/Moteur.h"

// Reference data for the sales-method tests: a call-type catalog shaped like
// the rules script's, the script's own sales-method data read through a
// JavaScript engine, and an RAII guard that installs a referentiel as the
// shared one for the duration of a test.

#include "model/method/ReferentielVente.h"

#include <QFile>
#include <QJSEngine>
#include <QTest>

#include <memory>

namespace referentielTest {

inline LigneTypeAppel type(const char *id, const char *famille, const char *objectif = "")
{
    LigneTypeAppel t;
    t.id = QString::fromUtf8(id);
    t.label = QStringLiteral("Libellé ") + t.id;
    t.objectif = QString::fromUtf8(objectif);
    if (*famille)
        t.famille = QString::fromUtf8(famille);
    return t;
}

/// Sales types first, then customer and meeting types, and the free call.
inline QList<LigneTypeAppel> catalogue()
{
    return {
        type("prospection", "vente", "Décrocher un rendez-vous."),
        type("decouverte", "vente", "Comprendre la douleur."),
        type("demo", "vente", "Montrer la solution."),
        type("suivi", "vente", "Lever les freins."),
        type("negociation", "vente"),
        type("closing", ""),
        type("upsell", "client"),
        type("retention", "client"),
        type("point_client", "client"),
        type("comite", "reunion"),
        type("libre", "vente"),
    };
}

/// The data of the shipped rules script, as `Moteur.donnees()` gives it in
/// the language asked.
inline JSONValeur donneesScript(bool anglais = false)
{
    Moteur moteur(SourceScript::ressource(), anglais ? QStringLiteral("en") : QStringLiteral("fr"));
    return moteur.estCharge() ? moteur.appelerJSON(QStringLiteral("donnees")) : JSONValeur();
}

/// Installs a referentiel as the shared one; the previous one comes back after.
class Installe
{
public:
    explicit Installe(ReferentielVente::Source source) : m_avant(ReferentielVente::partage())
    {
        ReferentielVente::definirPartage(std::make_shared<const ReferentielVente>(std::move(source)));
    }
    /// The script's data with the test catalog.
    static ReferentielVente::Source script(bool anglais = false)
    {
        return {donneesScript(anglais), catalogue(), anglais, std::nullopt};
    }
    /// No script data, the test catalog.
    static ReferentielVente::Source sansDonnees(bool anglais = false)
    {
        return {JSONValeur(), catalogue(), anglais, std::nullopt};
    }
    ~Installe() { ReferentielVente::definirPartage(m_avant); }
    Installe(const Installe &) = delete;
    Installe &operator=(const Installe &) = delete;

private:
    std::shared_ptr<const ReferentielVente> m_avant;
};

} // namespace referentielTest

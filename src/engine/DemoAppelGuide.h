#pragma once

// The demo content of the guided practice call. While that call runs, the
// script must see the demo company, its customer profiles and objections in
// place of the user's, so that the coaching matches the scripted prospect.
// The content comes from the script's own demo state and is asked for once,
// the first time a push needs it; the answer (or its absence) is kept for the
// life of the holder, which the application keeps for the whole run.

#include "model/Entreprise.h"
#include "model/ObjectionLib.h"
#include "model/ProfilClient.h"

#include <QList>

#include <optional>

class Moteur;

/// What the guided call shows of the demo state.
struct ContenuDemoAppelGuide
{
    Entreprise entreprise;
    QList<ProfilClient> profilsClients;
    QList<ObjectionLib> objections;

    bool operator==(const ContenuDemoAppelGuide &) const = default;
};

class DemoAppelGuide
{
public:
    explicit DemoAppelGuide(Moteur &moteur) : m_moteur(moteur) {}

    /// The demo content, read from the script's "etatDemo" on the first call;
    /// nothing when that call fails or its answer is not a state.
    const std::optional<ContenuDemoAppelGuide> &contenu();

private:
    Moteur &m_moteur;
    bool m_demande = false;
    std::optional<ContenuDemoAppelGuide> m_contenu;
};

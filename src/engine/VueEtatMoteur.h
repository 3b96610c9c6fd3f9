#pragma once

// The workspace state as the push into the rules script reads it: the view
// of one offer, its methods in the interface language and completed with the
// built-in call flows when they have none, the guided call's demo content
// while that call runs, without the collections the script never reads, and
// the offer's description. It keeps its own copy of the state (the lists are
// shared, not copied), so the state it was given may change or go meanwhile.

#include "engine/EtatPourMoteur.h"
#include "model/Etat.h"

class DemoAppelGuide;

class VueEtatMoteur : public EtatPourMoteur
{
public:
    /// `appelGuideEnCours`: the guided practice call runs, so `demo` (when
    /// given) replaces the company, the customer profiles and the objections.
    explicit VueEtatMoteur(Etat etat, bool appelGuideEnCours = false,
                           DemoAppelGuide *demo = nullptr);

    QString texteVuePourOffre(const QString &offreId, bool tous, const QSet<QString> &garder,
                              bool anglais) const override;
    std::optional<JSONValeur> contexteOffre(const QString &offreId, bool tous) const override;
    QString offreIdExistant(const std::optional<QString> &offreId) const override;

private:
    Etat m_etat;
    bool m_appelGuideEnCours;
    DemoAppelGuide *m_demo;
};

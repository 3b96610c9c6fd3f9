#pragma once

// The workspace state as the push into the rules script reads it: the view
// of one offer, its methods in the interface language and completed with the
// built-in call flows when they have none, the guided call's demo content
// while that call runs, without the collections the script never reads, and
// the offer's description. It reads the state it is given and changes nothing;
// it lives as long as one push.

#include "engine/EtatPourMoteur.h"

struct Etat;
class DemoAppelGuide;

class VueEtatMoteur : public EtatPourMoteur
{
public:
    /// `appelGuideEnCours`: the guided practice call runs, so `demo` (when
    /// given) replaces the company, the customer profiles and the objections.
    explicit VueEtatMoteur(const Etat &etat, bool appelGuideEnCours = false,
                           DemoAppelGuide *demo = nullptr);

    QString texteVuePourOffre(const QString &offreId, bool tous, const QSet<QString> &garder,
                              bool anglais) const override;
    std::optional<JSONValeur> contexteOffre(const QString &offreId, bool tous) const override;
    QString offreIdExistant(const std::optional<QString> &offreId) const override;

private:
    const Etat &m_etat;
    bool m_appelGuideEnCours;
    DemoAppelGuide *m_demo;
};

#pragma once

// A snapshot of what decides whether a call started without a brief gets one
// by itself while it runs.

struct ConditionsBriefAuto
{
    bool modeGuide = false;   ///< the prompter is not in discreet mode
    bool appelEnCours = false;
    bool reunion = false;
    bool appelLibre = false;
    bool differe = false;
    bool appelGuide = false;
    bool demoOuEntrainement = false;
    bool briefFourni = false;
    bool briefAutoLance = false;
    bool contactConnu = false;
    bool avecEtapes = false;
    bool horsLigne = false;

    /// Everything a launch needs holds and nothing forbids it.
    bool permettent() const
    {
        return modeGuide && appelEnCours && contactConnu && avecEtapes && !reunion && !appelLibre && !differe
               && !appelGuide && !demoOuEntrainement && !briefFourni && !briefAutoLance && !horsLigne;
    }
    bool operator==(const ConditionsBriefAuto &) const = default;
};

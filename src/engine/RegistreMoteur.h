#pragma once

// The formal or informal address ("vous" or "tu") as the rules engine decides
// it: heard in a call's transcript, merged into the contact's memory after
// the call, chosen by the user on the contact's sheet, and combined into the
// address in force. None of these operations ever throws: a failing script
// reads as no detection, nothing to update, no register left, or the default
// formal address.

#include "model/crm/RegistreContact.h"
#include "model/crm/RegistreDetecte.h"
#include "engine/Moteur.h"
#include "model/ElementsAppel.h"

#include <QList>

#include <optional>

class RegistreMoteur
{
public:
    explicit RegistreMoteur(Moteur &moteur) : m_moteur(moteur) {}

    /// The register heard in the segments of a call held in `langue`.
    std::optional<RegistreDetecte> detecterRegistre(const QList<Segment> &segments, const QString &langue);
    /// The contact's memory after a call; nothing when it stays as it was.
    std::optional<RegistreContact> fusionnerRegistre(const std::optional<RegistreContact> &actuel,
                                                     const RegistreDetecte &detection, const QString &date,
                                                     const std::optional<QString> &appelId);
    /// The sheet's choice ("tu", "vous" or "auto"); nothing removes the register.
    std::optional<RegistreContact> choisirRegistre(const std::optional<RegistreContact> &actuel,
                                                   const QString &choix);
    /// The address in force and the indicator's texts.
    RegistreEffectif registreEffectif(const std::optional<RegistreContact> &memoire,
                                      const std::optional<RegistreDetecte> &detection,
                                      const std::optional<QString> &force, const QString &langue);

private:
    Moteur &m_moteur;
};

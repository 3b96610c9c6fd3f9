#pragma once

// Contacts and company sheets judged by the rules engine: a contact read from a pasted
// text (by the script alone, or from the AI's reading, kept only where the
// text says it) and a new company scan merged into the stored sheet.

#include "model/crm/ContactDepuisTexte.h"
#include "engine/Moteur.h"

#include <optional>

class FichesMoteur
{
public:
    explicit FichesMoteur(Moteur &moteur) : m_moteur(moteur) {}

    /// Never throws: any failure gives nothing.
    std::optional<ContactDepuisTexte> contactDepuisTexteLocal(const QString &texte);
    /// Never throws: any failure gives nothing.
    std::optional<ContactDepuisTexte> normaliserContactTexte(const JSONValeur &reponse, const QString &texte);
    /// The merged company sheet; nothing when the script has no merge of its
    /// own. Passes the failures of an existing merge on.
    std::optional<JSONValeur> fusionnerRecherche(const JSONValeur &ancienne, const JSONValeur &nouvelle);

private:
    Moteur &m_moteur;
};

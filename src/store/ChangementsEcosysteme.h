#pragma once

// The changes that pages apply to an offer's ecosystem through the store's
// change protocols (`Store::modifierObjection`, `Store::modifierProfilClient`,
// `Store::modifierEntreprise`). Each changes the record it is given in place;
// the protocol then stamps it and plans the save.

#include "model/Entreprise.h"
#include "ground/JSONValeur.h"
#include "model/ObjectionLib.h"
#include "model/ProfilClient.h"

#include <QString>

namespace changementsEcosysteme {

// ---- Objections ----

/// The answer becomes the reference one; the former answer, trimmed, heads
/// the alternatives (at most 3) unless it is empty or already there under
/// the comparison key of the store.
void adopterReponse(ObjectionLib &objection, const QString &reponse);

// ---- Customer profiles ----

/// The pitch that the undo details of a pitch card held under "avant"; none
/// when they hold no readable pitch.
void restaurerPitch(ProfilClient &profil, const JSONValeur &details);

// ---- Company ----

/// The text of a setting value: a JSON string trimmed, "" for any other kind.
QString texteReglage(const JSONValeur &valeur);
/// `differenciant` and the positioning's advantage both become the value's text.
void appliquerDifferenciant(Entreprise &entreprise, const JSONValeur &valeur);
/// A validated settings change of the assistant ("entreprise.nom",
/// "entreprise.prix", "entreprise.benefices"...); false for a key that names
/// no company field, which then changes nothing.
bool appliquerReglageAssistant(Entreprise &entreprise, const QString &cle, const JSONValeur &valeur);
/// One field of the positioning fill: "avantage" (also `differenciant`),
/// "marche", "expertise", any other key the last answer ("aimer").
void appliquerPositionnement(Entreprise &entreprise, const QString &cle, const QString &valeur);
/// One field of the ecosystem AI fill ("nom", "offre.prix", "benefices"...);
/// the three lists take the non-empty trimmed lines of the value.
void remplirChamp(Entreprise &entreprise, const QString &cle, const QString &valeur);
/// Remembers an objection never to propose again; the latest 300 are kept.
void ignorerObjection(Entreprise &entreprise, const QString &texte);
/// Removes a message template; no template left makes the list absent.
void retirerModeleMessage(Entreprise &entreprise, const QString &id);
/// The message templates of the playbook; an empty list makes them absent.
void appliquerModelesMessages(Entreprise &entreprise, const QList<ModeleMessage> &modeles);
/// The company sheet saved: every field from the edited company except the
/// follow-up settings, ignored objections, team playbook and offer markers.
void appliquerFiche(Entreprise &entreprise, const Entreprise &editee);
/// The onboarding company merged in: its fields, with the stored follow-up
/// settings, ignored objections, team playbook and markers, and the stored
/// promise and positioning wherever the onboarding left them empty.
void fusionnerOnboarding(Entreprise &entreprise, const Entreprise &onboarding);

} // namespace changementsEcosysteme

#pragma once

// The built-in sales content in French and in English, and the translation
// of a user's method into the interface language. A method is stored in the
// language it was created in; whenever it is handed to a page or to the rules
// engine, every built-in text that the user has not changed is replaced by
// its version in the target language, in either direction. Texts the user
// wrote or edited stay as they are. Nothing here changes stored data.

#include "model/method/BriefQualification.h"
#include "model/method/FrameworkVente.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class ReferentielVente;

namespace contenuBilingue {

/// Every built-in cycle step as a (French, English) pair with equal ids:
/// the cycle templates, then the starter cycles of each method.
const QList<std::pair<EtapeFramework, EtapeFramework>> &pairesEtapes();
/// The built-in names and descriptions of methods as (French, English) pairs.
const QList<std::pair<QString, QString>> &pairesTitres();

/// The earlier wording of a sentence brought to its current wording.
QString phraseRecrite(const QString &texte);
/// A step with its objective, questions and transition rewritten.
EtapeFramework migrerModeleDeroule(const EtapeFramework &etape);
/// An item with its questions rewritten.
ItemQualification reecrireQuestionsItem(const ItemQualification &item);

/// True when a step (already rewritten) is the built-in one `m`, unchanged.
bool correspond(const EtapeFramework &etape, const EtapeFramework &m);

FrameworkVente traduireFramework(const FrameworkVente &framework, bool versAnglais);
GrilleQualification traduireGrille(const GrilleQualification &grille, bool versAnglais);
ItemQualification traduireItem(const ItemQualification &item, const QString &methode, bool versAnglais);
DerouleAppel traduireDeroule(const DerouleAppel &deroule, bool versAnglais);
BriefQualification traduireQualificationBrief(const BriefQualification &ligne, bool versAnglais);
QString traduireTitre(const QString &texte, bool versAnglais);

/// True when the question is a built-in one, in either language.
bool estQuestionConnue(const QString &question);

} // namespace contenuBilingue

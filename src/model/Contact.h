#pragma once

// One prospect or customer of the workspace: the person and the company, the
// deal (pipeline stage, value, win probability, outcome, dormancy), the next
// action, the qualification answers, the follow-up sequence, the address
// register, the buyer profile and the company sheet. Its identifier ("ct_" and
// 12 characters) is given by the store when it is created, never made on reading.

#include "model/crm/FicheEntreprise.h"
#include "model/crm/RegistreContact.h"
#include "model/method/ProfilAcheteur.h"
#include "model/method/QualificationContact.h"
#include "model/ChampsContact.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/ProchaineAction.h"
#include "model/SequenceRelance.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <optional>

struct Contact
{
    QString id;
    QString prenom;
    QString nom;
    QString poste;
    QString societe;
    QString email;
    QString tel;
    QString linkedin;
    QString profilClientId; ///< empty for none
    QString etape = QStringLiteral("nouveau"); ///< pipeline stage id, as stored
    double valeur = 0;
    double probabilite = 0; ///< percent
    QString source;
    QStringList tags;
    QString notes;
    std::optional<ProchaineAction> prochaineAction;
    ChampsContact champs;
    QString creeLe;
    QString majLe;
    std::optional<bool> test; ///< the test prospect of the guided practice call
    std::optional<QList<QualificationContact>> qualification; ///< answers to the qualification grid; never empty
    std::optional<QString> raisonPerte;
    std::optional<QString> issueLe;
    std::optional<QString> issueVue; ///< id of the analysed call whose proposed outcome was last seen
    std::optional<QString> etapeAvantIssue;
    std::optional<SequenceRelance> relance;
    std::optional<RegistreContact> registre;
    std::optional<QString> etapeAvantSommeil;
    std::optional<QString> sommeilLe;
    std::optional<ProfilAcheteurContact> profilAcheteur;
    std::optional<QString> offreId;
    std::optional<QString> etapeDepuis;
    std::optional<QString> creePar;
    std::optional<QString> majPar;
    std::optional<bool> betaTesteur;
    std::optional<FicheEntreprise> ficheEntreprise;

    /// Default win probability of each pipeline stage, in percent.
    static const QHash<QString, double> &probabilitesParEtape();

    /// The name shown everywhere: first and last name, else the company, else
    /// the e-mail, else "Contact sans nom" in the interface language.
    QString nomAffiche() const;
    /// The same in the given language ("fr" or "en").
    QString nomAffiche(const QString &langue) const;
    /// The probability that follows the stage; 10 for a stage the table lacks.
    double probabiliteParDefaut() const;
    /// Whether the next action is past due at `maintenant`: a day is late from
    /// the next day on, a timestamp from the instant on.
    bool actionEnRetard(const QDateTime &maintenant = QDateTime::currentDateTime()) const;

    static std::optional<Contact> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Contact &) const = default;
};

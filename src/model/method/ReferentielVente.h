#pragma once

// The reference data of the sales method: the tables that come from the
// rules script's data object "donnees" (call-flow templates, buyer levers,
// qualification grids, the bilingual built-in contents, the rewritten
// phrases) together with the call types of the catalog and the interface
// language. Every table is read once, when the referentiel is built, and
// never changes afterwards.
//
// One shared referentiel serves the whole process; it is built on first use
// from the source that the application installs at start-up (the engine's
// data, the catalog's call types, the interface language). Without an
// installed source it stands on the built-in fallbacks alone.

#include "model/method/GrilleQualification.h"
#include "model/method/LevierAcheteur.h"
#include "model/method/ModeleDeroule.h"
#include "ground/JSONValeur.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

/// One call type of the catalog (`TYPES_APPEL`), as the sales method reads it.
struct LigneTypeAppel
{
    QString id;
    QString label;
    QString objectif;
    std::optional<QString> famille; ///< "vente", "client" or "reunion"; absent counts as a sale

    bool operator==(const LigneTypeAppel &) const = default;
};

/// Built-in texts of one language of the call-flow templates and the grids,
/// used to translate built-in content ("CONTENUS_FR", "CONTENUS_EN").
struct ContenusLangue
{
    /// Template id, then call-type id, then the stages in order.
    QHash<QString, QHash<QString, QList<EtapeFramework>>> deroules;
    /// Grid id, then the items in order.
    QHash<QString, QList<ItemQualification>> grilles;
};

class ReferentielVente
{
public:
    struct Source
    {
        /// The result of the script's "donnees"; null when the call failed.
        JSONValeur donnees;
        /// The catalog's call types, in catalog order.
        QList<LigneTypeAppel> typesAppel;
        /// The interface language is English.
        bool anglais = false;
        /// "typesArgumentaireDefaut" of the script's "argumentaireDonnees".
        std::optional<QStringList> typesArgumentaireDefaut;
    };

    /// The fallbacks alone: no script data, the built-in call type of the catalog.
    ReferentielVente();
    explicit ReferentielVente(Source source);

    /// The shared referentiel, built on first use.
    static std::shared_ptr<const ReferentielVente> partage();
    /// The application installs how the shared referentiel is built; it is
    /// called once, on first use.
    static void definirSource(std::function<Source()> fabrique);
    /// Replaces the shared referentiel (tests, or a later reload).
    static void definirPartage(std::shared_ptr<const ReferentielVente> referentiel);

    const JSONValeur &donnees() const { return m_source.donnees; }
    bool anglais() const { return m_source.anglais; }
    const QList<LigneTypeAppel> &typesAppel() const { return m_source.typesAppel; }

    // ---- Tables read from the script's data ----
    const QList<ModeleDeroule> &modelesDeroule() const { return m_modelesDeroule; }
    /// Never empty: the fallback lever stands in.
    const QList<LevierAcheteur> &leviers() const { return m_leviers; }
    /// `GRILLES_QUALIFICATION`, never empty: the built-in BANT grid stands in.
    const QList<GrilleQualification> &grilles() const { return m_grilles; }
    /// `GRILLES_RETIREES`, possibly empty.
    const QList<GrilleQualification> &grillesRetirees() const { return m_grillesRetirees; }
    /// `QUALIFICATION_PAR_TYPE` of prospecting: contact fields and item ids.
    const QStringList &champsProspection() const { return m_champsProspection; }
    const QStringList &idsProspection() const { return m_idsProspection; }
    /// The call types of the playbook that an empty cycle covers.
    QStringList typesArgumentaireDefaut() const;
    /// The raw element of "GRILLES_QUALIFICATION" whose "id" is the method.
    std::optional<JSONValeur> grilleBrute(const QString &methode) const;

    // ---- Earlier wording and bilingual built-in contents ----
    /// "PHRASES_RECRITES": an earlier sentence and its current wording.
    const QHash<QString, QString> &phrasesRecrites() const { return m_phrasesRecrites; }
    const ContenusLangue &contenusFR() const { return m_contenusFR; }
    const ContenusLangue &contenusEN() const { return m_contenusEN; }
    /// Every built-in question in both languages, and both sides of the
    /// rewritten phrases.
    const QSet<QString> &questionsConnues() const { return m_questionsConnues; }

    // ---- Call types ----
    std::optional<LigneTypeAppel> typeAppel(const QString &id) const;
    /// The catalog label of a call type, or the id itself.
    QString libelleTypeAppel(const QString &id) const;
    /// Every call type but "libre" and the meeting family, without duplicates.
    QStringList typesPourMethode() const;
    /// The sales-family call types, without "libre" and without meeting types.
    QStringList typesAppelStandard() const;
    /// "PHASES_HISTORIQUES" read afresh from the data ("upsell", "retention"
    /// when the data has no such key).
    QStringList phasesHistoriques() const;
    /// A "client"-family call type that the historical phases do not name.
    bool horsPhasesHistoriques(const QString &id) const;

private:
    QString familleDe(const QString &id) const;

    Source m_source;
    QList<ModeleDeroule> m_modelesDeroule;
    QList<LevierAcheteur> m_leviers;
    QList<GrilleQualification> m_grilles;
    QList<GrilleQualification> m_grillesRetirees;
    QStringList m_champsProspection;
    QStringList m_idsProspection;
    QHash<QString, QString> m_phrasesRecrites;
    ContenusLangue m_contenusFR;
    ContenusLangue m_contenusEN;
    QSet<QString> m_questionsConnues;
};

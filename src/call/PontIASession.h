#pragma once

// What the call's AI pieces read of the running call and ask of it, answered
// from the session's own fields. The pieces never hold the session's records.

#include "call/aide/SessionPourIA.h"

class SessionAppel;

class PontIASession final : public SessionPourIA
{
public:
    explicit PontIASession(SessionAppel &session) : m_s(session) {}

    bool enCours() const override;
    bool actif() const override;
    std::optional<QString> appelId() const override;
    std::optional<DescriptionAppelIA> description() const override;
    quint64 generation() const override;
    double dureeEcouleeSec() const override;
    bool appelGuide() const override;
    bool traiterCommeVraiAppel() const override { return false; }
    double vitesseDemo() const override;
    void incrementerCompteur() override;

    const QList<Segment> &finals() const override;
    std::optional<SegmentLive> interim(const QString &locuteur) const override;
    const QList<Detection> &detections() const override;
    QString derniereParoleProspect() const override;

    bool differe() const override;
    const QList<Segment> &segmentsDifferes() const override;
    bool avecEcrivainDiffere() const override;
    bool rattrapageEnCours() const override;
    void rattraperTranscription(std::function<void(std::optional<QString>)> fin) override;
    std::optional<QString> refuserSansTranscription(const std::optional<QString> &echec,
                                                    qsizetype segments) const override;

    std::optional<JSONValeur> contexteAppel() override;
    std::optional<QString> offreDeLAppel() const override;
    std::optional<QString> registreChoisi() const override { return std::nullopt; }
    std::optional<Contact> contact() const override;
    std::optional<ReglagesSouffleur> reglagesCompte() const override { return std::nullopt; }
    bool horsLigne() const override { return false; }

    std::optional<FrameworkVente> framework() const override;
    QList<EtapeFramework> etapes() const override;
    QStringList questionsEtape(const EtapeFramework &etape) const override;
    std::optional<EtapeFramework> etapeCourante() const override;
    std::optional<BriefEtape> briefEtape(const QString &etapeId) const override;
    std::optional<GrilleQualification> grilleQualification() const override;
    bool qualificationTrouvee(const QString &itemId) const override;
    QSet<QString> etapesCochees() const override;
    QSet<QString> questionsEtapeCochees() const override;
    QSet<QString> questionsEtapeRefusees() const override;
    QSet<QString> tempsRefuses() const override { return {}; }
    QSet<QString> tempsAuto() const override;
    void cocherEtapeAuto(const QString &etapeId) override;
    void enregistrerEtapes() override;
    void mettreAJourNotifications(qint64 tMs) override;
    QList<QualificationAppel> qualificationAppel() const override;
    std::optional<ProfilAcheteurDetecte> levierAppel() const override;

    void enregistrerQualifications(const QList<ItemEntendu> &items, const QString &source, qint64 tMs,
                                   bool depuisChrono) override;
    void cocherQuestionsEtape(const QStringList &ids) override;
    void planifierSauvegarde() override;
    bool aideAutorisee(const QString &tache) const override;

private:
    SessionAppel &m_s;
};

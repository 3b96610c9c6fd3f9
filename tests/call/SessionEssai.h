#pragma once

// A running call as plain fields, for the tests of the call's AI pieces: each
// test sets what its case needs and reads back what the pieces changed.

#include "call/aide/SessionPourIA.h"

#include <QHash>

class SessionEssai : public SessionPourIA
{
public:
    bool enCoursV = true;
    bool pauseV = false;
    std::optional<QString> appelIdV = QStringLiteral("ap_1");
    std::optional<DescriptionAppelIA> descriptionV = DescriptionAppelIA{QStringLiteral("decouverte")};
    quint64 generationV = 1;
    double dureeSec = 120;
    bool appelGuideV = false;
    bool vraiAppel = false;
    double vitesse = 1;
    int compteur = 0;
    QList<Segment> finalsV;
    QHash<QString, SegmentLive> interims;
    QList<Detection> detectionsV;
    QString derniereProspect;
    bool differeV = false;
    QList<Segment> differes;
    bool ecrivain = false;
    bool rattrapage = false;
    std::optional<QString> echecRattrapage;
    int rattrapages = 0;
    std::optional<JSONValeur> contexte = JSONValeur::objet({{QStringLiteral("appel"), QStringLiteral("essai")}});
    std::optional<QString> offre;
    std::optional<QString> registre;
    std::optional<Contact> contactV;
    std::optional<ReglagesSouffleur> reglagesCompteV;
    bool horsLigneV = false;
    std::optional<FrameworkVente> frameworkV;
    std::optional<EtapeFramework> courante;
    QHash<QString, QStringList> questions; ///< by step id; else the step's own
    QHash<QString, BriefEtape> briefs;
    std::optional<GrilleQualification> grille;
    QSet<QString> cochees, questionsCochees, questionsRefusees, refuses;
    QList<QualificationAppel> qualification;
    std::optional<ProfilAcheteurDetecte> levier;
    bool autorisee = true;
    QSet<QString> tempsAutoV;
    std::optional<QString> etapeChoisie;

    // What the pieces did.
    QList<ItemEntendu> qualificationsEnregistrees;
    QStringList questionsCocheesParIA;
    int sauvegardes = 0;
    int enregistrementsEtapes = 0;
    QList<qint64> notificationsMs;

    bool enCours() const override { return enCoursV; }
    bool actif() const override { return enCoursV || pauseV; }
    std::optional<QString> appelId() const override { return appelIdV; }
    std::optional<DescriptionAppelIA> description() const override { return descriptionV; }
    quint64 generation() const override { return generationV; }
    double dureeEcouleeSec() const override { return dureeSec; }
    bool appelGuide() const override { return appelGuideV; }
    bool traiterCommeVraiAppel() const override { return vraiAppel; }
    double vitesseDemo() const override { return vitesse; }
    void incrementerCompteur() override { ++compteur; }
    const QList<Segment> &finals() const override { return finalsV; }
    std::optional<SegmentLive> interim(const QString &l) const override
    {
        return interims.contains(l) ? std::optional<SegmentLive>(interims.value(l)) : std::nullopt;
    }
    const QList<Detection> &detections() const override { return detectionsV; }
    QString derniereParoleProspect() const override { return derniereProspect; }
    bool differe() const override { return differeV; }
    const QList<Segment> &segmentsDifferes() const override { return differes; }
    bool avecEcrivainDiffere() const override { return ecrivain; }
    bool rattrapageEnCours() const override { return rattrapage; }
    void rattraperTranscription(std::function<void(std::optional<QString>)> fin) override
    {
        ++rattrapages;
        fin(echecRattrapage);
    }
    std::optional<QString> refuserSansTranscription(const std::optional<QString> &echec,
                                                    qsizetype segments) const override
    {
        if (echec)
            return echec;
        if (segments == 0)
            return QStringLiteral("Rien n'a encore été transcrit.");
        return std::nullopt;
    }
    std::optional<JSONValeur> contexteAppel() override { return contexte; }
    std::optional<QString> offreDeLAppel() const override { return offre; }
    std::optional<QString> registreChoisi() const override { return registre; }
    std::optional<Contact> contact() const override { return contactV; }
    std::optional<ReglagesSouffleur> reglagesCompte() const override { return reglagesCompteV; }
    bool horsLigne() const override { return horsLigneV; }
    std::optional<FrameworkVente> framework() const override { return frameworkV; }
    QList<EtapeFramework> etapes() const override
    {
        return frameworkV ? frameworkV->tempsAppel(descriptionV ? std::optional<QString>(descriptionV->type)
                                                                : std::nullopt)
                          : QList<EtapeFramework>();
    }
    QStringList questionsEtape(const EtapeFramework &e) const override
    {
        return questions.contains(e.id) ? questions.value(e.id) : e.questions;
    }
    std::optional<EtapeFramework> etapeCourante() const override { return courante; }
    std::optional<BriefEtape> briefEtape(const QString &id) const override
    {
        return briefs.contains(id) ? std::optional<BriefEtape>(briefs.value(id)) : std::nullopt;
    }
    std::optional<GrilleQualification> grilleQualification() const override { return grille; }
    bool qualificationTrouvee(const QString &itemId) const override
    {
        for (const QualificationAppel &q : qualification)
            if (q.item == itemId)
                return true;
        return false;
    }
    QSet<QString> etapesCochees() const override { return cochees; }
    QSet<QString> questionsEtapeCochees() const override { return questionsCochees; }
    QSet<QString> questionsEtapeRefusees() const override { return questionsRefusees; }
    QSet<QString> tempsRefuses() const override { return refuses; }
    QList<QualificationAppel> qualificationAppel() const override { return qualification; }
    std::optional<ProfilAcheteurDetecte> levierAppel() const override { return levier; }
    void enregistrerQualifications(const QList<ItemEntendu> &items, const QString &, qint64, bool) override
    {
        qualificationsEnregistrees += items;
    }
    void cocherQuestionsEtape(const QStringList &ids) override { questionsCocheesParIA += ids; }
    void planifierSauvegarde() override { ++sauvegardes; }
    QSet<QString> tempsAuto() const override { return tempsAutoV; }
    void cocherEtapeAuto(const QString &id) override
    {
        cochees.insert(id);
        tempsAutoV.insert(id);
        if (etapeChoisie == id)
            etapeChoisie.reset();
    }
    void enregistrerEtapes() override { ++enregistrementsEtapes; }
    void mettreAJourNotifications(qint64 tMs) override { notificationsMs.append(tMs); }
    bool aideAutorisee(const QString &) const override { return autorisee; }

    static Segment segment(const QString &locuteur, const QString &texte, qint64 debutMs, qint64 finMs)
    {
        Segment s;
        s.id = QStringLiteral("s%1").arg(debutMs);
        s.locuteur = locuteur;
        s.texte = texte;
        s.debutMs = debutMs;
        s.finMs = finMs;
        return s;
    }
};

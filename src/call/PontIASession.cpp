#include "call/PontIASession.h"

#include "call/SessionAppel.h"
#include "call/guidage/TextesAppel.h"
#include "call/aide/PassesSuivi.h"
#include "engine/OperationsAppel.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

bool PontIASession::enCours() const
{
    return m_s.etat() == EtatSession::EnCours;
}

bool PontIASession::actif() const
{
    return m_s.estActif();
}

std::optional<QString> PontIASession::appelId() const
{
    return m_s.appelId();
}

std::optional<DescriptionAppelIA> PontIASession::description() const
{
    if (!m_s.config())
        return std::nullopt;
    const ConfigAppel &c = *m_s.config();
    DescriptionAppelIA d;
    d.type = c.type;
    d.langue = c.langue.isEmpty() ? QStringLiteral("fr") : c.langue;
    d.objectif = c.objectif;
    d.methode = c.methode;
    d.source = c.source;
    if (!c.contactId.isEmpty())
        d.contactId = c.contactId;
    d.offre = offreDeLAppel();
    d.brief = c.brief;
    return d;
}

quint64 PontIASession::generation() const
{
    return static_cast<quint64>(m_s.generation());
}

double PontIASession::dureeEcouleeSec() const
{
    return m_s.calculerDureeEcoulee();
}

bool PontIASession::appelGuide() const
{
    return m_s.appelGuide();
}

double PontIASession::vitesseDemo() const
{
    return m_s.vitesseDemo;
}

void PontIASession::incrementerCompteur()
{
    ++m_s.m_tr.compteur;
}

const QList<Segment> &PontIASession::finals() const
{
    return m_s.finals();
}

std::optional<SegmentLive> PontIASession::interim(const QString &locuteur) const
{
    const auto it = m_s.interims().constFind(locuteur);
    if (it == m_s.interims().constEnd())
        return std::nullopt;
    return *it;
}

const QList<Detection> &PontIASession::detections() const
{
    return m_s.detections();
}

QString PontIASession::derniereParoleProspect() const
{
    return m_s.texteDernierProspect();
}

bool PontIASession::differe() const
{
    return m_s.differe();
}

const QList<Segment> &PontIASession::segmentsDifferes() const
{
    return m_s.m_tr.segmentsDifferes;
}

bool PontIASession::avecEcrivainDiffere() const
{
    return m_s.differe() && m_s.m_transcription != nullptr;
}

bool PontIASession::rattrapageEnCours() const
{
    return m_s.m_rattrapageEnCours;
}

void PontIASession::rattraperTranscription(std::function<void(std::optional<QString>)> fin)
{
    m_s.rattraperTranscription(std::move(fin));
}

std::optional<QString> PontIASession::refuserSansTranscription(const std::optional<QString> &echec,
                                                               qsizetype segments) const
{
    return textesAppel::refuserSansTranscription(echec, segments);
}

std::optional<JSONValeur> PontIASession::contexteAppel()
{
    return m_s.contexteAppel();
}

std::optional<QString> PontIASession::offreDeLAppel() const
{
    const Etat &etat = m_s.m_store.etat();
    if (m_s.appelId())
        if (const std::optional<Appel> a = m_s.m_store.appel(*m_s.appelId())) {
            const QString offre = etat.offreIdExistant(a->offreId);
            return offre.isEmpty() ? std::nullopt : std::optional<QString>(offre);
        }
    if (m_s.config() && m_s.config()->offreId) {
        const QString offre = etat.offreIdExistant(m_s.config()->offreId);
        return offre.isEmpty() ? std::nullopt : std::optional<QString>(offre);
    }
    const QString offre =
        etat.offreCourante(m_s.config() ? std::optional<QString>(m_s.config()->contactId) : std::nullopt);
    return offre.isEmpty() ? std::nullopt : std::optional<QString>(offre);
}

std::optional<Contact> PontIASession::contact() const
{
    return m_s.contactAppel();
}

std::optional<FrameworkVente> PontIASession::framework() const
{
    return m_s.trouverFramework();
}

QList<EtapeFramework> PontIASession::etapes() const
{
    return m_s.listerEtapes();
}

std::optional<EtapeFramework> PontIASession::etapeCourante() const
{
    const QList<EtapeFramework> etapes = m_s.listerEtapes();
    if (etapes.isEmpty())
        return std::nullopt;
    if (m_s.m_guidage->etapeChoisie)
        for (const EtapeFramework &e : etapes)
            if (e.id == *m_s.m_guidage->etapeChoisie)
                return e;
    if (m_s.m_passes && m_s.m_passes->tempsEnCoursIA() && !m_s.m_guidage->etapesCochees.contains(*m_s.m_passes->tempsEnCoursIA()))
        for (const EtapeFramework &e : etapes)
            if (e.id == *m_s.m_passes->tempsEnCoursIA())
                return e;
    return m_s.m_guidage->premiereEtapeNonCochee(etapes);
}

std::optional<BriefEtape> PontIASession::briefEtape(const QString &etapeId) const
{
    if (!m_s.config() || !m_s.config()->brief)
        return std::nullopt;
    for (const BriefEtape &b : m_s.config()->brief->briefEtapes)
        if (b.etapeId == etapeId)
            return b;
    return std::nullopt;
}

std::optional<GrilleQualification> PontIASession::grilleQualification() const
{
    return m_s.m_guidage->trouverGrilleQualification();
}

QStringList PontIASession::questionsEtape(const EtapeFramework &etape) const
{
    return m_s.m_guidage->questionsEtape(etape);
}

bool PontIASession::qualificationTrouvee(const QString &itemId) const
{
    for (const QualificationAppel &q : m_s.qualificationAppel())
        if (q.item == itemId)
            return true;
    return false;
}

QSet<QString> PontIASession::etapesCochees() const
{
    return m_s.m_guidage->etapesCochees;
}

QSet<QString> PontIASession::questionsEtapeCochees() const
{
    return m_s.m_guidage->questionsEtapeCochees;
}

QSet<QString> PontIASession::questionsEtapeRefusees() const
{
    return m_s.m_guidage->questionsEtapeRefusees;
}

QList<QualificationAppel> PontIASession::qualificationAppel() const
{
    return m_s.qualificationAppel();
}

void PontIASession::enregistrerQualifications(const QList<ItemEntendu> &items, const QString &source, qint64 tMs,
                                              bool depuisChrono)
{
    m_s.enregistrerQualifications(items, source, tMs, depuisChrono);
}

void PontIASession::cocherQuestionsEtape(const QStringList &ids)
{
    m_s.cocherQuestionsEtape(ids);
}

void PontIASession::planifierSauvegarde()
{
    m_s.planifierSauvegarde();
}

bool PontIASession::aideAutorisee(const QString &tache) const
{
    return true;
}

QSet<QString> PontIASession::tempsAuto() const
{
    return m_s.m_guidage->tempsAuto;
}

void PontIASession::cocherEtapeAuto(const QString &etapeId)
{
    m_s.m_guidage->etapesCochees.insert(etapeId);
    m_s.m_guidage->tempsAuto.insert(etapeId);
    if (m_s.m_guidage->etapeChoisie == etapeId)
        m_s.m_guidage->etapeChoisie.reset();
}

void PontIASession::enregistrerEtapes()
{
    if (!m_s.appelId())
        return;
    QStringList etapes(m_s.m_guidage->etapesCochees.cbegin(), m_s.m_guidage->etapesCochees.cend());
    etapes.sort();
    m_s.m_store.modifierAppel(*m_s.appelId(), [&](Appel &a) { a.etapesCochees = etapes; });
}

void PontIASession::mettreAJourNotifications(qint64 tMs)
{
    m_s.actualiserNotifications(tMs);
}

std::optional<ProfilAcheteurDetecte> PontIASession::levierAppel() const
{
    return m_s.m_passes ? m_s.m_passes->levier() : std::nullopt;
}

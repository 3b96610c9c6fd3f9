// What the session does with each piece of transcript: place it in the call,
// then, for a settled piece, the last question asked, the next step agreed,
// the objections heard with their automatic answer, and the qualification
// answers heard.

#include "call/SessionAppel.h"

#include "call/guidage/ReponseAuto.h"
#include "call/guidage/TextesAppel.h"
#include "call/aide/AidesEnAppel.h"

#include "engine/EntreesCatalogue.h"
#include "engine/OperationsAppel.h"
#include "model/Contact.h"
#include "model/method/GrilleQualification.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

/// The next-step pattern, written for the comparison form.
const QRegularExpression &motifProchaineEtape()
{
    static const QRegularExpression motif(QStringLiteral(
        "\\b(rendez[- ]vous|rdv|rappel(le|er|ons|lez|lerai)?|recontact\\w*|on se (re)?(voit|parle|cale|retrouve|"
        "rappelle|capte|fait)|cal(er|ons|ez|e|erai)|bloqu(er|ons|ez|e)|invitation|demo|demonstration|un point|"
        "faire le point|reunion|visio|creneau|prochain (appel|echange|rendez-vous|point)|signature|signer|meeting|"
        "meet|call|follow[- ]up|catch up|schedule|book|invite|slot|sync|sign|talk again|speak again|reconnect)\\b"));
    return motif;
}

/// What the contact's sheet knows of a grid item: its recorded answer, else
/// the standard field the item fills.
QString valeurQualificationContact(const Contact &c, const ItemQualification &item)
{
    if (c.qualification)
        for (const QualificationContact &q : *c.qualification)
            if (q.item == item.id && !q.valeur.trimmed().isEmpty())
                return q.valeur;
    return textesAppel::valeurChamp(c.champs, item.champ);
}

bool memeVoix(const Segment &a, const Segment &b)
{
    if (a.locuteur != b.locuteur)
        return false;
    return a.locuteur == QLatin1String("vous") || a.interlocuteur == b.interlocuteur;
}

} // namespace

QString SessionAppel::normaliserTexteComparaison(const QString &texte)
{
    // Decomposing and dropping the combining marks folds the accents, as the
    // French collation does for comparison.
    QString t = texte.normalized(QString::NormalizationForm_D);
    QString sans;
    sans.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x2019) || c == QChar(0x2018))
            sans.append(QLatin1Char('\''));
        else
            sans.append(c);
    }
    sans = QLocale(QLocale::French, QLocale::France).toLower(sans);
    return sans.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

bool SessionAppel::filtreEchoActif() const
{
    // With one channel the microphone hears both voices by design: nothing
    // to filter. The demo plays both voices as if on two channels.
    return m_canaux >= 2 || (m_config && m_config->source == QLatin1String("demo"));
}

bool SessionAppel::typeReunion() const
{
    return m_config && TypeAppel::estReunion(m_config->type);
}

std::optional<Contact> SessionAppel::contactAppel() const
{
    if (!m_config || m_config->contactId.isEmpty())
        return std::nullopt;
    return m_store.contact(m_config->contactId);
}

void SessionAppel::recevoirSegment(const SegmentLive &piece)
{
    ContexteSegment c;
    c.actif = estActif();
    // Pieces still arrive while the call is being ended: they belong to it.
    c.arretEnCours = m_arretEnCours;
    c.differe = m_differe;
    c.canaux = m_canaux;
    if (m_config)
        c.source = m_config->source;
    c.filtrageEcho = filtreEchoActif();
    c.reunion = typeReunion();
    c.chercherProchaineEtape =
        !m_prochaineEtapeEntendue && m_store.etat().reglages.souffleur.notifications.prochaineEtape;
    c.decalageMs = m_decalageMs;
    c.maintenant = m_maintenant();
    const SuitesSegment suites = m_assemblage.recevoir(m_tr, piece, c);
    if (suites.transcriptChange || suites.echosRevus)
        Q_EMIT transcriptChange();
    if (suites.planifierSauvegarde || suites.echosRevus)
        planifierSauvegarde();
    if (suites.planifierRegistre && !m_registrePrevu) {
        m_registrePrevu = true;
        const quint64 jeton = m_jetonRegistre;
        m_planificateur.planifier(1s, this, [this, jeton] {
            if (jeton != m_jetonRegistre)
                return;
            m_registrePrevu = false;
            actualiserRegistre();
        });
    }
    if (!suites.nouveauFinal)
        return;
    if (suites.detecterProchaineEtape)
        repererProchaineEtape(*suites.nouveauFinal);
    if (suites.detecterProspect) {
        repererObjection(*suites.nouveauFinal);
        repererQualification(*suites.nouveauFinal);
    }
}

void SessionAppel::planifierSauvegarde()
{
    if (m_sauvegardePrevue)
        return;
    m_sauvegardePrevue = true;
    const quint64 jeton = m_jetonSauvegarde;
    m_planificateur.planifier(2s, this, [this, jeton] {
        if (jeton != m_jetonSauvegarde)
            return;
        m_sauvegardePrevue = false;
        sauvegarderAppelEnCours();
    });
}

std::optional<Segment> SessionAppel::precedentMemeVoix(const Segment &s) const
{
    if (m_tr.finals.size() < 2)
        return std::nullopt;
    const Segment &p = m_tr.finals.at(m_tr.finals.size() - 2);
    if (!memeVoix(p, s) || s.debutMs - p.finMs > 1999)
        return std::nullopt;
    return p;
}

void SessionAppel::repererProchaineEtape(const Segment &s)
{
    const QDateTime reference = m_debut ? *m_debut : m_maintenant();
    QStringList candidats{s.texte};
    if (m_tr.finals.size() >= 2) {
        const Segment &p = m_tr.finals.at(m_tr.finals.size() - 2);
        if (s.debutMs - p.finMs <= 14999)
            candidats.append(p.texte + QLatin1Char(' ') + s.texte);
    }
    const QDate jour = reference.toLocalTime().date();
    const QString jourReference =
        QString::asprintf("%04d-%02d-%02d", jour.year(), jour.month(), jour.day());
    for (const QString &c : std::as_const(candidats)) {
        if (!motifProchaineEtape().match(normaliserTexteComparaison(c)).hasMatch())
            continue;
        const std::optional<QString> echeance = moteur::resoudreEcheance(m_store.moteur(), c, reference);
        if (!echeance || echeance->size() < 10)
            continue;
        if (jourReference < echeance->left(10)) {
            m_prochaineEtapeEntendue = c;
            return;
        }
    }
}

void SessionAppel::repererObjection(const Segment &s)
{
    if (typeReunion() || m_differe)
        return;
    std::optional<Detection> d = moteur::detecterObjection(m_store.moteur(), s.texte);
    if (!d) {
        if (const std::optional<Segment> p = precedentMemeVoix(s))
            d = moteur::detecterObjection(m_store.moteur(), p->texte + QLatin1Char(' ') + s.texte);
        if (!d)
            return;
    }
    if (!m_detections.isEmpty() && m_detections.last().categorie == d->categorie
        && s.debutMs - m_detections.last().tMs <= 9999)
        return;
    Detection nouvelle;
    nouvelle.tMs = s.debutMs;
    nouvelle.categorie = d->categorie;
    nouvelle.extrait = d->extrait;
    m_detections.append(nouvelle);
    planifierSauvegarde();
    const ReglagesSouffleur &reglages = m_store.etat().reglages.souffleur;
    if (reglages.detection == QLatin1String("off")) {
        Q_EMIT detectionsChange();
        return;
    }
    m_derniereDetection = nouvelle;
    Q_EMIT detectionsChange();
    if (reglages.modeAide != QLatin1String("discret") && !m_detectionsAutoTraitees.contains(nouvelle.tMs)) {
        m_reponseAutoEnAttente = nouvelle;
        traiterReponseAutoEnAttente(std::nullopt);
    }
}

void SessionAppel::traiterReponseAutoEnAttente(std::optional<qint64> maintenant)
{
    if (!m_reponseAutoEnAttente)
        return;
    const qint64 t = maintenant.value_or(maintenantMs());
    const Detection d = *m_reponseAutoEnAttente;
    const ReglagesSouffleur &reglages = m_store.etat().reglages.souffleur;
    SituationReponseAuto s;
    s.modeAide = reglages.modeAide;
    s.appelEnCours = m_etat == EtatSession::EnCours;
    s.reunion = typeReunion();
    s.differe = m_differe;
    s.appelGuide = m_appelGuide;
    s.detection = reglages.detection;
    s.detectionsAutoTraitees = m_detectionsAutoTraitees;
    if (m_aides) {
        s.objectionEnVol = m_aides->enVol(QStringLiteral("objection"));
        for (const AideLive &a : m_aides->aides())
            s.aides.append({a.tache, a.tMs});
    }
    s.finals = m_tr.finals;
    const auto interim = m_tr.interims.constFind(QStringLiteral("prospect"));
    if (interim != m_tr.interims.constEnd())
        s.interimProspect = *interim;
    s.reponsesAutoMs = m_reponsesAutoMs;
    switch (reponseAuto::decisionReponseAuto(reponseAuto::preparerReponseAuto(s, d.tMs, t))) {
    case reponseAuto::Decision::Attendre:
        return;
    case reponseAuto::Decision::Abandonner:
        m_reponseAutoEnAttente.reset();
        m_detectionsAutoTraitees.insert(d.tMs);
        return;
    case reponseAuto::Decision::RepondreMaintenant:
        break;
    }
    m_reponseAutoEnAttente.reset();
    m_detectionsAutoTraitees.insert(d.tMs);
    m_reponsesAutoMs.append(t);
    if (demanderAideObjection) {
        QPointer<SessionAppel> moi(this);
        m_planificateur.planifier(0ns, this, [moi, d] {
            if (moi && moi->demanderAideObjection)
                moi->demanderAideObjection(d);
        });
    }
}

void SessionAppel::marquerDetectionTraitee(const std::optional<Detection> &detection)
{
    if (!detection)
        return;
    m_detectionsAutoTraitees.insert(detection->tMs);
    if (m_reponseAutoEnAttente && m_reponseAutoEnAttente->tMs == detection->tMs)
        m_reponseAutoEnAttente.reset();
}

void SessionAppel::repererQualification(const Segment &s)
{
    if (!m_config || TypeAppel::estClient(m_config->type))
        return;
    const std::optional<Contact> contact = contactAppel();
    if (!contact)
        return;
    const QString prenom = !s.interlocuteur || *s.interlocuteur == 1 ? contact->prenom : QString();
    QList<QualificationEntendue> entendues = moteur::detecterQualification(m_store.moteur(), s.texte, prenom);
    if (entendues.isEmpty())
        if (const std::optional<Segment> p = precedentMemeVoix(s))
            entendues = moteur::detecterQualification(m_store.moteur(), p->texte + QLatin1Char(' ') + s.texte,
                                                      prenom);
    const std::optional<GrilleQualification> grille = m_guidage->trouverGrilleQualification();
    bool change = false;
    for (const QualificationEntendue &q : std::as_const(entendues)) {
        if (q.champ != QLatin1String("budget") && q.champ != QLatin1String("decideur")
            && q.champ != QLatin1String("echeance"))
            continue;
        if (grille) {
            const auto item = std::find_if(grille->items.cbegin(), grille->items.cend(),
                                           [&](const ItemQualification &i) { return i.champ == q.champ; });
            if (item != grille->items.cend()) {
                enregistrerQualifications({ItemEntendu{item->id, item->nom, q.valeur, q.extrait}},
                                          QStringLiteral("ecoute"), s.debutMs, false);
                continue;
            }
        }
        const QString forme = normaliserTexteComparaison(q.valeur);
        const QString cle = q.champ + QLatin1Char('|') + forme;
        if (m_qualificationsVues.contains(cle)
            || normaliserTexteComparaison(textesAppel::valeurChamp(contact->champs, q.champ)) == forme)
            continue;
        const bool dejaPropose = std::any_of(m_propositions.cbegin(), m_propositions.cend(), [&](const auto &p) {
            return p.champ == q.champ && normaliserTexteComparaison(p.valeur) == forme;
        });
        if (dejaPropose)
            continue;
        PropositionQualification p{QStringLiteral("q%1").arg(++m_tr.compteur), q.champ, q.valeur, q.extrait,
                                   s.debutMs, QString(), QString()};
        const auto meme = std::find_if(m_propositions.begin(), m_propositions.end(), [&](const auto &x) {
            return x.champ == q.champ && x.item.isEmpty();
        });
        if (meme != m_propositions.end())
            *meme = p;
        else
            m_propositions.append(p);
        change = true;
    }
    if (change)
        Q_EMIT qualificationChange();
}

void SessionAppel::enregistrerQualifications(const QList<ItemEntendu> &items, const QString &source, qint64 tMs,
                                             bool depuisChrono)
{
    if (!m_config)
        return;
    const std::optional<GrilleQualification> grilleAppel = m_guidage->trouverGrilleQualification();
    if (!grilleAppel)
        return;
    if (!estActif() && !m_appelId)
        return;
    const GrilleQualification &grille = *grilleAppel;
    const std::optional<Contact> contact = contactAppel();
    const qint64 t = depuisChrono ? maintenantMs() : tMs;
    bool change = false;
    bool propose = false;
    for (const ItemEntendu &e : items) {
        const auto item = std::find_if(grille.items.cbegin(), grille.items.cend(),
                                       [&](const ItemQualification &i) { return i.id == e.item; });
        if (item == grille.items.cend())
            continue;
        const QString valeur = e.valeur.trimmed();
        if (valeur.isEmpty())
            continue;
        const QString forme = normaliserTexteComparaison(valeur);
        const auto existant = std::find_if(m_qualificationAppel.begin(), m_qualificationAppel.end(),
                                           [&](const QualificationAppel &q) { return q.item == item->id; });
        if (existant != m_qualificationAppel.end()) {
            if (normaliserTexteComparaison(existant->valeur) != forme) {
                existant->valeur = valeur;
                existant->preuve = e.preuve;
                if (existant->source != QLatin1String("main"))
                    existant->source = source;
                existant->tMs = t;
                change = true;
            }
        } else {
            QualificationAppel q;
            q.item = item->id;
            q.valeur = valeur;
            q.preuve = e.preuve;
            q.source = source;
            q.tMs = t;
            m_qualificationAppel.append(q);
            change = true;
        }
        if (!contact)
            continue;
        if (m_qualificationsVues.contains(QStringLiteral("item:") + item->id + QLatin1Char('|') + forme))
            continue;
        if (normaliserTexteComparaison(valeurQualificationContact(*contact, *item)) == forme)
            continue;
        const bool dejaPropose = std::any_of(m_propositions.cbegin(), m_propositions.cend(), [&](const auto &p) {
            return p.item == item->id && normaliserTexteComparaison(p.valeur) == forme;
        });
        if (dejaPropose)
            continue;
        PropositionQualification p{QStringLiteral("q%1").arg(++m_tr.compteur), item->champ, valeur,
                                   e.preuve.isEmpty() ? valeur : e.preuve, t, item->id, item->nom};
        const auto meme = std::find_if(m_propositions.begin(), m_propositions.end(),
                                       [&](const auto &x) { return x.item == item->id; });
        if (meme != m_propositions.end())
            *meme = p;
        else
            m_propositions.append(p);
        while (m_propositions.size() > 3)
            m_propositions.removeFirst();
        propose = true;
    }
    if (change && m_appelId)
        m_store.fixerQualificationAppel(*m_appelId, m_qualificationAppel);
    if (change || propose)
        Q_EMIT qualificationChange();
}

std::optional<MomentMarque> SessionAppel::marquerMoment(const std::optional<QString> &note)
{
    if (!estActif() || !m_appelId)
        return std::nullopt;
    MomentMarque m;
    if (note) {
        const QString texte = note->trimmed();
        if (!texte.isEmpty())
            m.note = texte;
    }
    m.id = Store::nouvelIdentifiant(QStringLiteral("mm"));
    m.tMs = maintenantMs();
    m_momentsMarques.append(m);
    Q_EMIT momentsChange();
    m_store.modifierAppel(*m_appelId, [&](Appel &a) { a.momentsMarques = m_momentsMarques; });
    return m;
}

std::optional<QualificationAppel> SessionAppel::trouverQualification(const QString &item) const
{
    for (const QualificationAppel &q : m_qualificationAppel)
        if (q.item == item)
            return q;
    return std::nullopt;
}

void SessionAppel::basculerQualification(const QString &itemId)
{
    if (!estActif())
        return;
    const std::optional<GrilleQualification> grille = m_guidage->trouverGrilleQualification();
    if (!grille)
        return;
    const auto item = std::find_if(grille->items.cbegin(), grille->items.cend(),
                                   [&](const ItemQualification &i) { return i.id == itemId; });
    if (item == grille->items.cend())
        return;
    const auto existant = std::find_if(m_qualificationAppel.begin(), m_qualificationAppel.end(),
                                       [&](const QualificationAppel &q) { return q.item == itemId; });
    if (existant != m_qualificationAppel.end()) {
        m_qualificationAppel.erase(existant);
    } else {
        QualificationAppel q;
        q.item = itemId;
        if (const std::optional<Contact> contact = contactAppel())
            q.valeur = valeurQualificationContact(*contact, *item);
        q.source = QStringLiteral("main");
        q.tMs = maintenantMs();
        m_qualificationAppel.append(q);
    }
    if (m_appelId)
        m_store.fixerQualificationAppel(*m_appelId, m_qualificationAppel);
    Q_EMIT qualificationChange();
}
